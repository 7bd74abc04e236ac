#pragma once
// The hints of the Preview and Print buttons name the chosen previewer and
// printer type: after each language change their texts become templates
// ("Show DVI output using $s"), and every refresh fills them in with the
// previewer in use and the output the format makes.
#include <functional>
#include <string>
#include <string_view>

namespace orvo {

class ActionsView;

// What the Print hint names for a PDF, which no printer driver handles.
inline constexpr const char* kPdfPrinter = "lpr";

// A hint for the output the format makes: with a PDF, the word "DVI" in it
// ("Show DVI output using $s", "Zeige DVI mit $s") becomes "PDF".
std::string forOutputKind(std::string_view hint, bool pdf);
struct Workbench;

class ActionHints {
public:
    ActionHints(const Workbench& workbench, ActionsView& view);

    // Takes the buttons' present hints as templates when they hold "$s";
    // a hint without one keeps the template there was.
    void takeTemplates();
    void refresh();
    // Called after each refresh: other hints that name the choices follow.
    void setFollower(std::function<void()> follower) { follower_ = std::move(follower); }

private:
    const Workbench& workbench_;
    ActionsView& view_;
    std::string previewTemplate_;
    std::string printTemplate_;
    std::function<void()> follower_;
};

}  // namespace orvo
