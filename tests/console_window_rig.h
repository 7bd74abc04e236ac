#pragma once
// The console window's logic with a recording window, scripted children, a
// main thread the test drives and fake desktop services.
#include "core/workbench.h"
#include "jobs/console_window.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_main_thread.h"
#include "platform/fake/fake_piped_process.h"
#include "platform/fake/fake_user_interaction.h"
#include "tests/fake_console_view.h"
#include "tests/recording_ports.h"

namespace orvo::test {

struct ConsoleWindowRig {
    Workbench workbench;
    FakeConsoleView view;
    FakePipedProcessStarter starter;
    FakeMainThread mainThread;
    FakeUserInteraction ui;
    FakeDesktop desktop;
    RecordingUtilityDialogs dialogs;
    ConsoleWindow console {workbench, view, {starter, mainThread, ui, desktop, dialogs}};
};

}  // namespace orvo::test
