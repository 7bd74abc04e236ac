#include "actions/qt/utility_icon_images.h"

#include "actions/qt/themed_icon.h"

namespace orvo {
namespace {

IconChoice sourceOf(UtilityIcon icon) {
    switch (icon) {
        case UtilityIcon::Bibliography:
            return {{"x-office-address-book"}, "x-office-address-book", QStyle::SP_FileDialogContentsView};
        case UtilityIcon::Index: return {{"accessories-dictionary"}, nullptr, QStyle::SP_FileDialogListView};
        case UtilityIcon::Font: return {{"preferences-desktop-font"}, nullptr, QStyle::SP_FileDialogDetailedView};
        case UtilityIcon::Drawing:
            return {{"applications-graphics", "image-x-generic"}, nullptr, QStyle::SP_DesktopIcon};
        case UtilityIcon::Format:
            return {{"applications-engineering", "document-properties"}, "text-x-script", QStyle::SP_DriveHDIcon};
        case UtilityIcon::Conversion:
            return {{"applications-utilities", "document-save-as"}, "applications-utilities", QStyle::SP_BrowserReload};
        case UtilityIcon::Cleanup: return {{"edit-clear"}, nullptr, QStyle::SP_TrashIcon};
        case UtilityIcon::Outline: return {{"format-indent-more", "view-list-tree"}, nullptr, QStyle::SP_FileDialogListView};
        case UtilityIcon::Run: return {{"system-run", "utilities-terminal"}, "system-run", QStyle::SP_MediaPlay};
        case UtilityIcon::Documentation:
            return {{"help-contents", "help-browser"}, "help-browser", QStyle::SP_DialogHelpButton};
        case UtilityIcon::Settings: return {{"preferences-system", "emblem-system"}, nullptr, QStyle::SP_ComputerIcon};
        case UtilityIcon::Address: return {{"internet-web-browser", "web-browser"}, nullptr, QStyle::SP_DriveNetIcon};
        case UtilityIcon::Folder: return {{"folder"}, "document-open", QStyle::SP_DirIcon};
        case UtilityIcon::Document:
            return {{"x-office-document", "text-x-generic"}, "text-x-generic", QStyle::SP_FileIcon};
    }
    return {{nullptr, nullptr}, "text-x-generic", QStyle::SP_FileIcon};
}

}  // namespace

QIcon utilityIconImage(UtilityIcon icon) { return themedIcon(sourceOf(icon)); }

}  // namespace orvo
