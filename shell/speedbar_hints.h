#pragma once
// The speedbar's hints name the present choices: "Compile with format:
// LaTeX", the main and current file, the previewer, the printer type with
// its destination on a second line. After each language change the
// horizontal buttons' translated hints become the stored texts; every
// refresh then builds the hints from them and the workbench state.
#include <array>
#include <optional>
#include <string>

namespace orvo {

struct Workbench;

// In the bar's order; the vertical bar carries the same hints.
enum class SpeedbarButton { MainFile, Edit, Compile, Preview, Print, LogFile, Utilities, SpellCheck, Menu, Quit };

inline constexpr std::array<SpeedbarButton, 10> kSpeedbarButtons = {
    SpeedbarButton::MainFile, SpeedbarButton::Edit,       SpeedbarButton::Compile,  SpeedbarButton::Preview,
    SpeedbarButton::Print,    SpeedbarButton::LogFile,    SpeedbarButton::Utilities, SpeedbarButton::SpellCheck,
    SpeedbarButton::Menu,     SpeedbarButton::Quit,
};

// The message entries of the picture's hint: still, and while moving.
inline constexpr int kPictureHintMessage = 48;
inline constexpr int kPictureMovingHintMessage = 49;

// A hint's line break: the second line of the Print hint.
inline constexpr char kHintLineBreak = '\n';

class SpeedbarHints {
public:
    // `present` is a button's hint as the window's texts left it; one
    // without ":" (not yet filled in) becomes the button's stored text.
    template <typename PresentHint>
    void takeStoredTexts(PresentHint present) {
        for (SpeedbarButton button : kSpeedbarButtons) take(button, present(button));
    }
    void take(SpeedbarButton button, const std::string& present);

    // The hint to show, or nothing for a button whose hint is not built
    // from the choices (it keeps its translated text).
    std::optional<std::string> hint(SpeedbarButton button, const Workbench& workbench) const;

private:
    static bool carriesChoice(SpeedbarButton button);
    std::array<std::string, kSpeedbarButtons.size()> stored_;
};

// The picture's hint: MessageTexts entry 48, or 49 while the bar moves.
std::string pictureHint(const Workbench& workbench, bool moving);

}  // namespace orvo
