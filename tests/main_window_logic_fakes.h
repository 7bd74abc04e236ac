#pragma once
// The recording fakes around the main window's logic, for tests that drive
// it through a window or a face of their own: what it started is read back
// as one list.
#include <string>
#include <vector>

#include "core/workbench.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_user_interaction.h"
#include "tests/fake_actions.h"
#include "tests/recording_ports.h"

namespace orvo {

struct MainWindowLogicFakes {
    // Jobs, hooks, the chooser, pop-up menus and file dialogs, in that order.
    std::vector<std::string> started() const {
        std::vector<std::string> all = jobs.calls;
        all.insert(all.end(), hooks.begin(), hooks.end());
        all.insert(all.end(), chooser.requests.size(), "chooser");
        all.insert(all.end(), menus.menus.size(), "menu");
        all.insert(all.end(), ui.fileDialogs.size(), "fileDialog");
        return all;
    }
    // Forgets what was started; a compile has ended.
    void forget() {
        jobs.calls.clear();
        hooks.clear();
        chooser.requests.clear();
        menus.menus.clear();
        ui.fileDialogs.clear();
        w.jobs.compileBusy = false;
    }

    Workbench w;
    FakeActionsView menus;
    FakeChooserView chooser;
    FakeFileSystem files;
    FakeUserInteraction ui;
    FakeDesktop desktop;
    FakeJobActions jobs;
    std::vector<std::string> hooks;
    StartedUtilityDialogs dialogs {hooks};
};

}  // namespace orvo
