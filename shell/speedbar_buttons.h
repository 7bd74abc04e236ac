#pragma once
// The speedbar's buttons run the full window's own controls: the same
// action, and with the right mouse button the same alternative.
#include <optional>

#include "actions/main_window_logic.h"
#include "shell/speedbar_hints.h"

namespace orvo {

// The full window's control a button stands for; nothing for "Menu" and
// "Quit", which belong to the speedbar itself.
std::optional<MainControl> mainControlOf(SpeedbarButton button);

}  // namespace orvo
