#pragma once
// The picture of a utilities entry: the desktop's icon theme first, so the
// list looks like the rest of the desktop, then the shipped or Qt's own pictures.
#include <QIcon>

#include "actions/utility_icons.h"

namespace orvo {

QIcon utilityIconImage(UtilityIcon icon);

}  // namespace orvo
