#pragma once
// Where a window of its own opens at a saved corner: on the screen that
// holds the corner (or the primary one), moved in as far as needed so that
// a corner saved on a screen since removed brings the window back.
#include <algorithm>

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QSize>

namespace orvo {

inline QPoint cornerOnScreen(QPoint corner, QSize size) {
    QScreen* screen = QGuiApplication::screenAt(corner);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return corner;
    QRect area = screen->availableGeometry();
    corner.setX(std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() - size.width() + 1)));
    corner.setY(std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() - size.height() + 1)));
    return corner;
}

}  // namespace orvo
