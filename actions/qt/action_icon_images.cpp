/*
 * Builds an action's picture by handing its theme name, its shipped name and Qt's file icon, in
 * that order, to themedIcon.
 */
#include "actions/qt/action_icon_images.h"

#include "actions/qt/themed_icon.h"

namespace orvo {

QIcon actionIconImage(ActionIcon icon) {
    IconNames names = iconNamesOf(icon);
    return themedIcon({names.theme, names.shipped, QStyle::SP_FileIcon});
}

}  // namespace orvo
