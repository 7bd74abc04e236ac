#pragma once
// The icon bar's own hint window: one or two lines beside the button under
// the mouse. Once shown it closes after the hint timer, and no other hint
// opens before that ("hint allowed").
#include <QLabel>
#include <QTimer>

#include "shell/speedbar_geometry.h"

namespace orvo {

class SpeedbarHintPopup : public QLabel {
    Q_OBJECT
public:
    explicit SpeedbarHintPopup(QWidget* parent);

    // Shows `hint` for `button` (on the screen) of the bar `window`, when a
    // hint is allowed; the screen area keeps it in view.
    void showFor(const QString& hint, bool verticalBar, const ScreenRect& window, const ScreenRect& button,
                 const ScreenRect& screen);
    // The timer's tick: the hint closes and the next may open.
    void tick();
    // A button released outside itself: the hint stays its full time again.
    void restartTimer();
    bool allowed() const { return allowed_; }

private:
    QTimer timer_;
    bool allowed_ = true;
};

}  // namespace orvo
