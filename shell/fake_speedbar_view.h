/*
 * Stands in for the speedbar view in logic tests. Showing, hiding, the font, moving and the task
 * bar button each append a short word to `calls`, and the last shape shown stays in `shown` until
 * it is hidden. Hints come from two maps: a hint set through setButtonHint wins, and languageHints
 * answers for buttons never set. The text button sizes and the available area are plain fields
 * that a test can preset, and availableArea ignores the position it is asked about.
 */
#pragma once
// A speedbar face for logic tests: records what the shell shows and keeps
// the hints it sets.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/speedbar_view.h"

namespace orvo {

class FakeSpeedbarView : public SpeedbarView {
public:
    SpeedbarButtons textButton = uniformButtons(kTextButtonSize);
    ScreenRect area {0, 0, 1024, 768};
    std::optional<SpeedbarShape> shown;
    std::map<SpeedbarButton, std::string> languageHints;  // as the window's texts left them
    std::map<SpeedbarButton, std::string> hints;
    std::string pictureHint;
    bool moving = false;
    // Kept in call order; the hint setters and the read-only queries add nothing here.
    std::vector<std::string> calls;

    void setSpeedbarFont(const std::string& family, int pointSize) override {
        calls.push_back("setSpeedbarFont " + family + " " + std::to_string(pointSize));
    }
    SpeedbarButtons textButtons() const override { return textButton; }
    ScreenRect availableArea(int, int) const override { return area; }
    void showSpeedbar(const SpeedbarShape& shape) override {
        shown = shape;
        calls.push_back("showSpeedbar");
    }
    void hideSpeedbar() override {
        shown.reset();
        calls.push_back("hideSpeedbar");
    }
    // Looks in hints first, then in languageHints; a button in neither gives an empty string.
    std::string buttonHint(SpeedbarButton button) const override {
        auto it = hints.find(button);
        if (it != hints.end()) return it->second;
        auto language = languageHints.find(button);
        return language == languageHints.end() ? std::string() : language->second;
    }
    void setButtonHint(SpeedbarButton button, const std::string& hint) override { hints[button] = hint; }
    void setPictureHint(const std::string& hint) override { pictureHint = hint; }
    void setMoving(bool on) override {
        moving = on;
        calls.push_back(on ? "moving" : "still");
    }
    void showTaskBarButton(bool shownOnTaskBar) override {
        calls.push_back(shownOnTaskBar ? "taskBarButton shown" : "taskBarButton hidden");
    }
};

}  // namespace orvo
