#include "platform/qt/qt_desktop.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace orvo {

ScreenSize QtDesktop::screenSize() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    QSize size = screen->size();
    if (size.width() <= 0 || size.height() <= 0) return {};
    return {size.width(), size.height()};
}

// Qt resolves both through the platform theme or fontconfig ("monospace"
// for the fixed one), so the family names a font that is installed.
std::string QtDesktop::interfaceFontFamily() const {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().toStdString();
}

std::string QtDesktop::fixedPitchFontFamily() const {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family().toStdString();
}

}  // namespace orvo
