/*
 * Carries out the DDE conversations with the editor named by the workbench's current profile and
 * with the spell-checker. Every exchange goes through converse, which opens one conversation, runs
 * its steps only when the open succeeds, and then closes it. A block fetch of several values
 * therefore opens one conversation per value. Most exchanges first check for a window of the
 * profile's class, and the block and position fetches write their results into the workbench's
 * block handover.
 */
#include "editor/editor_exchanges.h"

#include "core/text.h"
#include "core/workbench.h"
#include "editor/editor_profiles.h"
#include "platform/dde.h"
#include "platform/other_windows.h"

namespace orvo {

EditorExchanges::EditorExchanges(Workbench& workbench, EditorExchangeServices services)
    : workbench_(workbench), services_(std::move(services)) {}

bool EditorExchanges::editorRunning() const {
    const std::string& className = workbench_.editor.EditorClassName;
    // An empty class name counts as not running, so such a profile never saves, quits or fetches a
    // block value.
    return !className.empty() && services_.windows.hasWindowOfClass(className);
}

void EditorExchanges::converse(const std::string& service, const std::string& topic,
                               const std::function<void()>& steps) {
    // When the open fails, neither the steps nor the close run.
    if (!services_.dde.open(service, topic)) return;
    steps();
    services_.dde.close();
}

// A failed or timed-out query counts as "changed": saving once too often
// loses nothing.
void EditorExchanges::askChangedAndSave() {
    const EditorProfile& p = workbench_.editor;
    if (!p.DDEEditChanged.empty()) {
        std::optional<std::string> answer = services_.dde.request(p.DDEEditChanged);
        // Only the exact text No skips the save; an empty or missing answer saves.
        if (answer && *answer == kNothingChanged) return;
    }
    services_.dde.execute(p.DDEEditSaveCommand);
}

void EditorExchanges::save() {
    const EditorProfile& p = workbench_.editor;
    if (p.DDEEditSaveCommand.empty() || !editorRunning()) return;
    converse(p.DDEEditService, p.DDEEditTopic, [this] { askChangedAndSave(); });
}

void EditorExchanges::notifySpellChecker() {
    const Workbench& w = workbench_;
    if (!services_.windows.hasWindowOfClass(kSpellCheckerClass)) return;
    // With no current file, a mainPath of /docs/ and paper.tex give /docs/paper.tex.
    std::string file = w.CurrentFileName.empty() ? w.mainPath + w.MainFileName : w.CurrentFileName;
    converse(kSpellCheckerService, kSpellCheckerTopic, [this, &file] { services_.dde.execute(file); });
    // Runs after the close, and only when the spell-checker's window exists.
    if (services_.processPendingEvents) services_.processPendingEvents();
}

void EditorExchanges::saveBeforeJob() {
    save();
    notifySpellChecker();
}

// Without a save command there is nothing to ask for: the tick leaves the
// editor alone, as every save does.
void EditorExchanges::autoSaveTick() { saveBeforeJob(); }

void EditorExchanges::bringEditorToFront() {
    const EditorProfile& p = workbench_.editor;
    // There is no running check here: when the service does not answer, the open fails and nothing
    // is executed.
    converse(p.DDEEditService, p.DDEEditTopic, [this, &p] { services_.dde.execute(p.DDEEditForeground); });
}

void EditorExchanges::saveAndQuit() {
    const EditorProfile& p = workbench_.editor;
    if (p.DDEEditSaveCommand.empty() || !editorRunning()) return;
    converse(p.DDEEditService, p.DDEEditTopic, [this, &p] {
        askChangedAndSave();
        // The quit command goes in the same conversation, after the save, whatever the change
        // query answered.
        if (!p.DDEEditQuit.empty()) services_.dde.execute(p.DDEEditQuit);
    });
}

void EditorExchanges::fetchBlockValue(const std::string& command, const std::string& mode, std::string& value) {
    const EditorProfile& p = workbench_.editor;
    if (command.empty() || !editorRunning()) return;
    converse(p.DDEBlockService, p.DDEBlockTopic, [&] {
        // Only the first line of an answer counts, as with the names the
        // editor reports to the "forall" topic: the value is one line of
        // _DUMP_.SET.
        if (isExecuteMode(mode)) services_.dde.execute(command);
        else value = firstLine(services_.dde.request(command).value_or(std::string()));
    });
}

void EditorExchanges::fetchPosition() {
    Workbench& w = workbench_;
    const EditorProfile& p = w.editor;
    if (p.DDEBlockLineNumber.empty() || isExecuteMode(p.DDEBlockLineNumberMode) || !editorRunning()) return;
    std::string file;
    std::string line;
    // A file name that the profile gets in execute mode is not fetched, so it is stored empty when
    // a line arrives.
    if (!isExecuteMode(p.DDEBlockFileNameMode)) fetchBlockValue(p.DDEBlockFileName, p.DDEBlockFileNameMode, file);
    fetchBlockValue(p.DDEBlockLineNumber, p.DDEBlockLineNumberMode, line);
    // An empty line keeps both previous values, even when a file name came back.
    if (line.empty()) return;
    w.block.fileName = file;
    w.block.lineNumber = line;
}

BlockRunStart EditorExchanges::fetchBlock() {
    Workbench& w = workbench_;
    const EditorProfile& p = w.editor;
    // Cleared first, so only a report that arrives during this fetch can set the flag.
    w.block.runStarted = false;
    if (!p.DDEBlockCutCommand.empty()) {
        saveBeforeJob();
        if (editorRunning()) {
            converse(p.DDEEditService, p.DDEEditTopic, [this, &p] { services_.dde.execute(p.DDEBlockCutCommand); });
            w.block.fileName.clear();
            fetchBlockValue(p.DDEBlockFileName, p.DDEBlockFileNameMode, w.block.fileName);
        }
        // The line is cleared even with the editor gone; the file name is cleared only while the
        // editor runs.
        w.block.lineNumber.clear();
        fetchBlockValue(p.DDEBlockLineNumber, p.DDEBlockLineNumberMode, w.block.lineNumber);
        if (editorRunning() && !p.DDEBlockPasteCommand.empty()) {
            converse(p.DDEEditService, p.DDEEditTopic, [this, &p] { services_.dde.execute(p.DDEBlockPasteCommand); });
        }
    }
    // Depends only on the line mode, even when nothing was cut.
    return isExecuteMode(p.DDEBlockLineNumberMode) ? BlockRunStart::WhenLineArrives : BlockRunStart::Now;
}

}  // namespace orvo
