#pragma once
// The main window's speedbar face: `ToolBar1` (horizontal) and `ToolBar2`
// (vertical), ten buttons and a picture each, inside a black one-pixel
// frame. It shows the shape the shell computes, forwards each button's
// release with its role, opens the picture's help menu, follows the mouse
// while the shell moves the bar, and shows the icon bar's hints in a hint
// window of its own.
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "actions/actions_view.h"
#include "actions/button_press.h"
#include "platform/task_bar.h"
#include "shell/speedbar_view.h"

class QMainWindow;
class QToolButton;

namespace orvo {

class ActionControlFilter;
class SpeedbarHintPopup;

class SpeedbarFace : public QWidget, public SpeedbarView {
    Q_OBJECT
public:
    // Lives inside `window`, which it makes borderless while it shows.
    SpeedbarFace(QMainWindow* window, TaskBar& taskBar);

    // A button released on (or keyed) with its role.
    std::function<void(SpeedbarButton, ButtonRole, MenuAnchor)> onButton;
    // The picture: the left button opens the window's help menu (moving
    // stops first), the right button starts or stops moving.
    std::function<void()> onPictureMenu;
    std::function<void(int x, int y)> onPictureMove;
    // The moving timer's tick, with the mouse's screen position.
    std::function<void(int x, int y)> onFollowMouse;

    void setPicture(const QIcon& picture);
    QWidget* horizontalBar() const { return bars_[0].bar; }
    QWidget* verticalBar() const { return bars_[1].bar; }
    QToolButton* button(SpeedbarButton which, bool vertical) const;
    QToolButton* picture(bool vertical) const { return bars_[vertical ? 1 : 0].picture; }
    SpeedbarHintPopup* hintWindow() const { return hintWindow_; }

    // SpeedbarView
    void setSpeedbarFont(const std::string& family, int pointSize) override;
    SpeedbarButtons textButtons() const override;
    ScreenRect availableArea(int x, int y) const override;
    void showSpeedbar(const SpeedbarShape& shape) override;
    void hideSpeedbar() override;
    std::string buttonHint(SpeedbarButton button) const override;
    void setButtonHint(SpeedbarButton button, const std::string& hint) override;
    void setPictureHint(const std::string& hint) override;
    void setMoving(bool moving) override;
    void showTaskBarButton(bool shown) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Bar {
        QWidget* bar = nullptr;
        std::array<QToolButton*, 10> buttons {};
        QToolButton* picture = nullptr;
    };
    void buildBar(int index, bool vertical);
    void setBorderless(bool borderless);
    void openHelpMenu();
    void loadIcons();
    void showHint(QToolButton* control);
    // The stored hint as the control's own tooltip, with text only.
    void showOwnHint(QToolButton* control);
    void setHintOf(QToolButton* control, const QString& hint);

    QMainWindow* window_;
    std::array<Bar, 2> bars_;
    ActionControlFilter* filter_ = nullptr;
    SpeedbarHintPopup* hintWindow_ = nullptr;
    QTimer movingTimer_;
    bool icons_ = false;
    TaskBar& taskBar_;
    bool taskBarButtonShown_ = true;
    // While the face itself sets a tooltip: not a new language's hint.
    bool settingTooltip_ = false;
};

}  // namespace orvo
