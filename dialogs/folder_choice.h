#pragma once
// How a dialog asks the user for a folder. The dialog sets its folder
// purpose, the chooser opens modally on a start folder, and the chosen folder
// comes back to the dialog, which writes it into the field the purpose names
// (the clean-up's folder field, a first-run or advanced-options field ...).
#include <functional>
#include <optional>
#include <string>

namespace orvo {

// Opens the folder chooser modally for `purpose` on `startFolder`: the
// chosen folder, ending in '/', or nothing when the user aborted.
using FolderChooser =
    std::function<std::optional<std::string>(const std::string& purpose, const std::string& startFolder)>;

}  // namespace orvo
