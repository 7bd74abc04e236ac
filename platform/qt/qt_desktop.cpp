#include "platform/qt/qt_desktop.h"

#include <QFontDatabase>
#include <QFontInfo>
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
// The family the system's font really resolves to: without a desktop's
// settings Qt names generic aliases ("Sans Serif", "monospace"), which no
// installed font carries.
std::string QtDesktop::interfaceFontFamily() const {
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family().toStdString();
}

std::string QtDesktop::fixedPitchFontFamily() const {
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family().toStdString();
}

}  // namespace orvo
