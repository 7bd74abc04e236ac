#include "actions/qt/themed_icon.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

namespace orvo {
namespace {

// Outside a desktop that names its own theme, Qt looks only in "hicolor",
// which holds few of these names; Adwaita, when installed, has them all.
void preferInstalledTheme() {
    static const bool done = [] {
        if (QIcon::fallbackThemeName() == QLatin1String("hicolor") && QDir("/usr/share/icons/Adwaita").exists())
            QIcon::setFallbackThemeName("Adwaita");
        return true;
    }();
    (void)done;
}

}  // namespace

QString shippedIconPath(const char* name) { return QStringLiteral(":/orvo/icons/%1.svg").arg(QLatin1String(name)); }

QIcon themedIcon(const IconChoice& choice) {
    preferInstalledTheme();
    for (const char* name : choice.themeNames) {
        if (!name) continue;
        QIcon themed = QIcon::fromTheme(QString::fromLatin1(name));
        if (!themed.isNull()) return themed;
    }
    if (choice.shipped) {
        // Without Qt's SVG support the shipped picture draws nothing.
        QIcon shipped(shippedIconPath(choice.shipped));
        if (!shipped.pixmap(16).isNull()) return shipped;
    }
    return QApplication::style()->standardIcon(choice.lastResort);
}

}  // namespace orvo
