#pragma once
// The picture of an action button, a speedbar button or a chooser's entries.
#include <QIcon>

#include "actions/action_icons.h"

namespace orvo {

QIcon actionIconImage(ActionIcon icon);

}  // namespace orvo
