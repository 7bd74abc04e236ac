#pragma once
// The window system's handle of a top-level widget, for the services that
// talk to the X server themselves; 0 on any other platform (Wayland,
// offscreen), where those services do nothing.
#include <QGuiApplication>
#include <QWidget>

#include <cstdint>

namespace orvo {

inline std::uint64_t x11WindowHandle(QWidget* window) {
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb")) return 0;
    return std::uint64_t(window->winId());
}

}  // namespace orvo
