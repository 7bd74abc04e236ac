/*
 * Builds the editor's command lines and starts the editor, either for the Edit action or to open a
 * single file, and then waits for it to come up. startEditor makes the main folder current, starts
 * the editor and, when the profile names a macro program, starts an EditorStartTimer. Each tick of
 * that timer counts up and stops once it reaches kMostTicks without a running editor. Once the
 * editor runs, the timer stops, starts the macro program and raises the editor.
 */
#include "editor/editor_launch.h"

#include "core/command_words.h"
#include "core/workbench.h"
#include "editor/editor_exchanges.h"
#include "editor/terminal_editor.h"
#include "jobs/launcher.h"
#include "platform/repeating_timer.h"

namespace orvo {
// The main file is mainPath and MainFileName joined with no separator added, and quoted as one
// word.
std::string editorCommand(const Workbench& w) {
    // A double quote in a file name must not split it.
    std::string command = w.editor.Editor + " " + quoteWord(w.mainPath + w.MainFileName);
    // The current file is used as it stands and is not joined to mainPath.
    if (!w.CurrentFileName.empty()) command += " " + quoteWord(w.CurrentFileName);
    return command;
}

bool openInEditor(const Workbench& w, Launcher& launcher, const std::string& path) {
    // A double quote in a folder name must not split the path.
    return startEditorProgram(w.editor, launcher, w.editor.Editor + " " + quoteWord(path));
}

EditorStartTimer::EditorStartTimer(Workbench& workbench, RepeatingTimer& timer, Launcher& launcher,
                                   EditorExchanges& exchanges)
    : workbench_(workbench), timer_(timer), launcher_(launcher), exchanges_(exchanges) {}

void EditorStartTimer::start() {
    // A second start while active keeps the running count and callback, so the timer is started
    // only once.
    if (timer_.active()) return;
    ticks_ = 0;
    timer_.start(kPeriodMs, [this] { tick(); });
}

void EditorStartTimer::tick() {
    ++ticks_;
    // With 150 ticks of 100 ms, polling gives up after 15 seconds.
    if (!exchanges_.editorRunning()) {
        if (ticks_ >= kMostTicks) timer_.stop();
        return;
    }
    // The timer stops before the launch, so no later tick can start the macro program again.
    timer_.stop();
    const EditorProfile& p = workbench_.editor;
    if (p.StartEditorWithProgram.empty()) return;
    launcher_.startDirect(p.StartEditorWithProgram, false);
    // The editor's state is checked again before the foreground exchange.
    if (exchanges_.editorRunning() && !p.DDEEditForeground.empty()) exchanges_.bringEditorToFront();
}

void startEditor(Workbench& w, Launcher& launcher, EditorStartTimer& startTimer, EditorEndCheck* endCheck) {
    if (w.MainFileName.empty()) return;
    launcher.changeFolder(w.mainPath);
    startEditorProgram(w.editor, launcher, editorCommand(w), endCheck);
    if (!w.editor.StartEditorWithProgram.empty()) startTimer.start();
}

}  // namespace orvo
