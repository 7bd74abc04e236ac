#pragma once
// The picture of a utilities entry: the desktop's icon theme first, so the
// list looks like the rest of the desktop, then Qt's own pictures.
#include <QIcon>
#include <QStyle>
#include <initializer_list>

#include "actions/utility_icons.h"

namespace orvo {

QIcon utilityIconImage(UtilityIcon icon);
// The first of `themeNames` the desktop's theme has (nullptr entries are
// passed over), or Qt's own `fallback`.
QIcon themedIcon(std::initializer_list<const char*> themeNames, QStyle::StandardPixmap fallback);

}  // namespace orvo
