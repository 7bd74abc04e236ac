#pragma once
// The refresh of the own tree's file-name database (ls-R) once a first run
// has written its configuration: with the dialog, in the console window
// shown modally with a few words on what happens, open until the user
// closes it; unattended, without a window, waited for.
#include <functional>
#include <string>
#include <vector>

#include "core/own_tree_database.h"

namespace orvo {

class ConsolePort;
class Launcher;
class UserInteraction;
struct Workbench;

// The lines the console shows before the script's output.
std::vector<std::string> ownTreeRefreshIntroduction(const Workbench& workbench);

class OwnTreeRefresh : public OwnTreeDatabase {
public:
    // `unattended` says whether the first run went without the dialog.
    OwnTreeRefresh(Workbench& workbench, Launcher& launcher, ConsolePort& console, UserInteraction& ui,
                   std::function<bool()> unattended)
        : workbench_(workbench),
          launcher_(launcher),
          console_(console),
          ui_(ui),
          unattended_(std::move(unattended)) {}

    void refresh() override;

private:
    Workbench& workbench_;
    Launcher& launcher_;
    ConsolePort& console_;
    UserInteraction& ui_;
    std::function<bool()> unattended_;
};

}  // namespace orvo
