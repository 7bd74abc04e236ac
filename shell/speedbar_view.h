#pragma once
// What the shell asks of the main window's speedbar face: the Qt speedbar
// implements it; tests use a recording fake.
#include <string>

#include "shell/speedbar_geometry.h"
#include "shell/speedbar_hints.h"

namespace orvo {

class SpeedbarView {
public:
    virtual ~SpeedbarView() = default;
    // The bars' captions in `family` at `pointSize`; a size of 0 or less
    // leaves the window's font.
    virtual void setSpeedbarFont(const std::string& family, int pointSize) = 0;
    // The text buttons, each as wide as its caption needs, at least
    // kTextButtonSize.
    virtual SpeedbarButtons textButtons() const = 0;
    // The area windows may cover on the screen that holds (x, y), or on the
    // primary screen when none does.
    virtual ScreenRect availableArea(int x, int y) const = 0;
    // The bar of the shape's orientation, in a borderless window of the
    // shape's size; the window's place is the main window's.
    virtual void showSpeedbar(const SpeedbarShape& shape) = 0;
    // Both bars hidden, the window's border and colours back.
    virtual void hideSpeedbar() = 0;
    // A horizontal button's hint as the window's texts left it.
    virtual std::string buttonHint(SpeedbarButton button) const = 0;
    // The hint of both twins of a button.
    virtual void setButtonHint(SpeedbarButton button, const std::string& hint) = 0;
    virtual void setPictureHint(const std::string& hint) = 0;
    // Moving: the hand cursor and the moving timer run.
    virtual void setMoving(bool moving) = 0;
    // The workbench's button on the desktop's task bar.
    virtual void showTaskBarButton(bool shown) = 0;
};

}  // namespace orvo
