/*
 * Shows a speedbar hint as a frameless label in tool-tip colours and hides it after kHintTimerMs.
 * showFor measures the hint's lines with the label's font. It passes the widest width, the line
 * height and the line count to hintWindowPlace, which sizes and places the label, then shows it
 * and starts the single-shot timer, and tick hides it again. showFor clears allowed_ and only tick
 * sets it again, so no second hint opens while one is up.
 */
#include "shell/qt/speedbar_hint_popup.h"

#include <QToolTip>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/speedbar_hint_window.h"

namespace orvo {

SpeedbarHintPopup::SpeedbarHintPopup(QWidget* parent) : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName("SpeedbarHintWindow");
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setPalette(QToolTip::palette());
    // The text's width plus 6 and its height plus 2.
    setContentsMargins(3, 1, 3, 1);
    timer_.setSingleShot(true);
    timer_.setInterval(kHintTimerMs);
    connect(&timer_, &QTimer::timeout, this, &SpeedbarHintPopup::tick);
}

void SpeedbarHintPopup::showFor(const QString& hint, bool verticalBar, const ScreenRect& window,
                                const ScreenRect& button, const ScreenRect& screen) {
    // A hint that is already up, or an empty hint, leaves the popup as it is.
    if (!allowed_ || hint.isEmpty()) return;
    std::vector<std::string> lines = hintLines(hint.toStdString());
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line)));
    HintPlaceRequest request;
    request.verticalBar = verticalBar;
    request.window = window;
    request.button = button;
    request.screen = screen;
    request.widestLine = widest;
    request.lineHeight = metrics.height();
    request.lines = int(lines.size());
    QString shown = QString::fromStdString(lines[0]);
    // At most two lines are shown, joined by a newline.
    if (lines.size() > 1) shown += QLatin1Char('\n') + QString::fromStdString(lines[1]);
    setText(shown);
    ScreenRect place = hintWindowPlace(request);
    setGeometry(place.x, place.y, place.width, place.height);
    show();
    allowed_ = false;
    timer_.start();
}

void SpeedbarHintPopup::tick() {
    timer_.stop();
    hide();
    allowed_ = true;
}

void SpeedbarHintPopup::restartTimer() {
    // Restarting only a running timer extends a hint that is up; when no hint is up, nothing
    // starts.
    if (timer_.isActive()) timer_.start();
}

}  // namespace orvo
