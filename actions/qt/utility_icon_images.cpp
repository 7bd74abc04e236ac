/*
 * Maps each utilities entry to up to two icon-theme names and a Qt standard picture, then finds
 * its picture. utilityIconImage looks the entry up in sourceOf and hands both names to themedIcon,
 * which tries them in order against the desktop theme and otherwise takes the picture the
 * application style draws. Before the first lookup, preferInstalledTheme may switch Qt's fallback
 * theme from "hicolor" to an installed Adwaita, so that more of the names are found.
 */
#include "actions/qt/utility_icon_images.h"

#include <QApplication>
#include <QDir>
#include <QStyle>

#include <array>

namespace orvo {
namespace {

// The names are tried in their array order, and the first one the theme knows is used; the
// standard picture is used when neither is found.
struct IconSource {
    std::array<const char*, 2> themeNames;  // the first the theme has wins; nullptr for none
    QStyle::StandardPixmap fallback;
};

IconSource sourceOf(UtilityIcon icon) {
    switch (icon) {
        // A list with one name value-initializes the second entry to nullptr, and themedIcon skips
        // that entry.
        case UtilityIcon::Bibliography: return {{"x-office-address-book"}, QStyle::SP_FileDialogContentsView};
        case UtilityIcon::Index: return {{"accessories-dictionary"}, QStyle::SP_FileDialogListView};
        case UtilityIcon::Font: return {{"preferences-desktop-font"}, QStyle::SP_FileDialogDetailedView};
        // If the theme lacks "applications-graphics", "image-x-generic" is tried next, and
        // SP_DesktopIcon is used only if both are missing.
        case UtilityIcon::Drawing: return {{"applications-graphics", "image-x-generic"}, QStyle::SP_DesktopIcon};
        case UtilityIcon::Format: return {{"applications-engineering", "document-properties"}, QStyle::SP_DriveHDIcon};
        case UtilityIcon::Conversion: return {{"applications-utilities", "document-save-as"}, QStyle::SP_BrowserReload};
        case UtilityIcon::Cleanup: return {{"edit-clear"}, QStyle::SP_TrashIcon};
        case UtilityIcon::Outline: return {{"format-indent-more", "view-list-tree"}, QStyle::SP_FileDialogListView};
        case UtilityIcon::Run: return {{"system-run", "utilities-terminal"}, QStyle::SP_MediaPlay};
        case UtilityIcon::Documentation: return {{"help-contents", "help-browser"}, QStyle::SP_DialogHelpButton};
        case UtilityIcon::Settings: return {{"preferences-system", "emblem-system"}, QStyle::SP_ComputerIcon};
        case UtilityIcon::Address: return {{"internet-web-browser", "web-browser"}, QStyle::SP_DriveNetIcon};
        case UtilityIcon::Folder: return {{"folder"}, QStyle::SP_DirIcon};
        case UtilityIcon::Document: return {{"x-office-document", "text-x-generic"}, QStyle::SP_FileIcon};
    }
    // Reached only for a value that matches no enumerator, such as one cast from an integer; with
    // no names, the result is the style's file picture.
    return {{nullptr, nullptr}, QStyle::SP_FileIcon};
}

// Outside a desktop that names its own theme, Qt looks only in "hicolor",
// which holds few of these names; Adwaita, when installed, has them all.
void preferInstalledTheme() {
    // The static is initialized once per process, so the theme check and the switch happen at most
    // once, on the first icon request.
    static const bool done = [] {
        if (QIcon::fallbackThemeName() == QLatin1String("hicolor") && QDir("/usr/share/icons/Adwaita").exists())
            QIcon::setFallbackThemeName("Adwaita");
        return true;
    }();
    (void)done;
}

}  // namespace

// Null names are skipped. QIcon::fromTheme gives a null icon for a name that neither the theme nor
// the fallback theme holds, so the loop goes on to the next name.
QIcon themedIcon(std::initializer_list<const char*> themeNames, QStyle::StandardPixmap fallback) {
    preferInstalledTheme();
    for (const char* name : themeNames) {
        if (!name) continue;
        QIcon themed = QIcon::fromTheme(QString::fromLatin1(name));
        if (!themed.isNull()) return themed;
    }
    return QApplication::style()->standardIcon(fallback);
}

QIcon utilityIconImage(UtilityIcon icon) {
    IconSource source = sourceOf(icon);
    // Both slots are passed even when the second is nullptr; themedIcon ignores it.
    return themedIcon({source.themeNames[0], source.themeNames[1]}, source.fallback);
}

}  // namespace orvo
