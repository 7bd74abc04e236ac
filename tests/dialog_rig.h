#pragma once
// The utility dialogs on recording fakes: the dialog set, the dispatcher it
// runs entries through, and the context every dialog works with.
#include "actions/utility_dispatch.h"
#include "dialogs/dialog_context.h"
#include "dialogs/utility_dialog_set.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_shell_open.h"
#include "tests/fake_main_window_view.h"
#include "tests/launcher_rig.h"
#include "tests/recording_ports.h"

namespace orvo::test {

// The set and the context over a launcher, fake or real.
struct DialogParts {
    DialogParts(Workbench& workbench, Launcher& launcher, UserInteraction& ui, FileSystem& files)
        : dispatcher {workbench, {launcher, shellOpen, ui, mainWindow, shell}},
          dialogs {workbench, {dispatcher, ui, mainWindow, quit}},
          context {workbench, mainWindow, shell, dialogs, desktop, ui, files, shellOpen, launcher} {}

    FakeShellOpen shellOpen;
    FakeDesktop desktop;
    FakeMainWindowView mainWindow;
    RecordingMainWindowShell shell;
    NullQuitDeletion quit;
    UtilityDispatcher dispatcher;
    UtilityDialogSet dialogs;
    DialogContext context;
};

struct DialogRig : LauncherRig, DialogParts {
    DialogRig() : DialogParts(workbench, launcher, ui, files) {}
};

}  // namespace orvo::test
