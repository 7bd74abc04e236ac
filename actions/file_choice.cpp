/*
 * Changes the workbench's main and current file from the file dialog, a drop, a history menu or a
 * handed-over document. leaveDocument writes the old document's parameters and blanks the names;
 * enterDocument moves to the new folder, removes work files left in the former one and reads the
 * new parameters; finish derives the DVI name and refreshes the hints. The dialog, drop and
 * openDocument paths run inside a StayOnTopPause, move the old main file to the front of the main
 * history and clear compile-busy; takeMainFile does neither.
 */
#include "actions/file_choice.h"

#include "actions/action_hints.h"
#include "actions/history.h"
#include "actions/message_entries.h"
#include "core/document_parameters.h"
#include "core/environment_batch_file.h"
#include "core/job_actions.h"
#include "core/main_window_messages.h"
#include "core/main_window_shell.h"
#include "core/main_window_view.h"
#include "core/path_names.h"
#include "core/startup.h"
#include "core/work_files.h"
#include "core/workbench.h"
#include "platform/file_system.h"
#include "platform/user_interaction.h"

namespace orvo {

FileChoice::FileChoice(Workbench& workbench, MainWindowView& view, ActionHints& hints, FileChoiceServices services)
    : workbench_(workbench), view_(view), hints_(hints), services_(services) {}

std::string FileChoice::activeMainFile() const { return workbench_.mainPath + workbench_.MainFileName; }

FileChoice::Document FileChoice::leaveDocument() {
    Workbench& w = workbench_;
    // The old names are captured before clearing, so the parameters are written for the document
    // being left and chooseMainFile can restore them on cancel.
    Document old {w.mainPath, w.MainFileName, w.CurrentFileName, w.portScript};
    w.MainFileName.clear();
    w.CurrentFileName.clear();
    view_.showMainFile("");
    view_.showCurrentFile("");
    DocumentParameters(w, view_, services_.files).write(old.mainFileName, old.mainPath, old.currentFileName);
    return old;
}

void FileChoice::enterDocument(const std::string& path, const std::string& formerPortScript) {
    Workbench& w = workbench_;
    // The former folder is passed to removeWorkFilesLeftBehind after mainPath already points at
    // the new folder.
    std::string formerMainPath = w.mainPath;
    w.mainPath = folderOf(path);
    removeWorkFilesLeftBehind(w, services_.files, formerMainPath);
    w.MainFileName = fileNameOf(path);
    view_.showMainFile(activeMainFile());
    if (auto unreadable = DocumentParameters(w, view_, services_.files).read())
        reportUnreadableParameterFile(*unreadable, w.uiStrings, services_.ui);
    // Reading the parameters may change portScript; the print destination is redirected only when
    // it differs from before and a job service exists.
    if (w.portScript != formerPortScript && services_.jobs) services_.jobs->redirectPrintDestination();
}

std::optional<std::string> FileChoice::chooseFile(const FileDialogRequest& request) {
    std::optional<std::string> chosen = services_.ui.chooseFile(request);
    // A chosen name that is refused counts as a cancel.
    if (chosen && refuseUnkeepableFileName(view_, services_.ui, workbench_.uiStrings, *chosen)) return std::nullopt;
    return chosen;
}

void FileChoice::reapplyLayout() {
    // The layout is reapplied only while the tab pages are shown.
    if (!view_.geometry().tabPagesHidden) services_.shell.reapplyLayout();
}

// What every change of main file ends with.
void FileChoice::finish() {
    Workbench& w = workbench_;
    // For main path "/docs/" and "paper.tex" this gives "/docs/paper.DVI": the base name keeps its
    // case and the extension is upper case.
    w.dviFileName = w.mainPath + baseName(w.MainFileName) + ".DVI";
    hints_.refresh();
}

void FileChoice::chooseMainFile() {
    Workbench& w = workbench_;
    {
        StayOnTopPause pause(view_);
        Document old = leaveDocument();
        deleteEnvironmentBatchFile(services_.files);
        FileDialogRequest request;
        request.title = Startup::messageText(w, kChooseMainFileMessage, "Choose Main TeX file");
        request.startFolder = w.mainPath;
        request.defaultExtension = w.MainExtension;
        // With MainExtension "tex" the filter reads "Main TeX files (*.tex)|*.tex|All files|*.*",
        // label and pattern pairs joined by bars.
        request.filter = Startup::messageText(w, kMainFilesMessage, "Main TeX files") + " (*." + w.MainExtension +
                         ")|*." + w.MainExtension + "|" + Startup::messageText(w, kAllFilesMessage, "All files") + "|*.*";
        if (std::optional<std::string> chosen = chooseFile(request)) {
            takeChosenMainFile(old, *chosen);
        } else {
            // The environment batch file stays deleted until the next choice.
            w.mainPath = old.mainPath;
            w.MainFileName = old.mainFileName;
            w.CurrentFileName = old.currentFileName;
            // Restoring writes no parameters again; leaveDocument has already written them.
            view_.showMainFile(activeMainFile());
            view_.showCurrentFile(w.CurrentFileName);
        }
    }
    reapplyLayout();
    finish();
}

void FileChoice::takeChosenMainFile(const Document& old, const std::string& path) {
    Workbench& w = workbench_;
    enterDocument(path, old.portScript);
    moveToFront(w.mainHistory, old.mainPath + old.mainFileName);
    w.jobs.compileBusy = false;
    // A new environment batch file is written for the new document, in place of the one deleted
    // before.
    writeEnvironmentBatchFile(w, services_.files);
}

void FileChoice::openDocument(const std::string& mainFile, const std::string& currentFile) {
    // A missing or refused main file returns before leaveDocument, so the present document stays
    // untouched.
    if (!services_.files.fileExists(mainFile) ||
        refuseUnkeepableFileName(view_, services_.ui, workbench_.uiStrings, mainFile))
        return;
    Workbench& w = workbench_;
    {
        StayOnTopPause pause(view_);
        Document old = leaveDocument();
        deleteEnvironmentBatchFile(services_.files);
        takeChosenMainFile(old, mainFile);
        // The current file is set only after the main file, since leaveDocument has cleared it; a
        // missing or refused current file leaves none.
        if (!currentFile.empty() && services_.files.fileExists(currentFile) &&
            !refuseUnkeepableFileName(view_, services_.ui, workbench_.uiStrings, currentFile)) {
            w.CurrentFileName = currentFile;
            view_.showCurrentFile(currentFile);
        }
    }
    reapplyLayout();
    finish();
}

void FileChoice::chooseCurrentFile() {
    Workbench& w = workbench_;
    {
        StayOnTopPause pause(view_);
        std::string old = w.CurrentFileName;
        w.CurrentFileName.clear();
        view_.showCurrentFile("");
        FileDialogRequest request;
        request.title = Startup::messageText(w, kChooseCurrentFileMessage, "Choose current file");
        // The dialog starts in the old current file's folder, or in the main folder when there was
        // none.
        request.startFolder = old.empty() ? w.mainPath : folderOf(old);
        request.defaultExtension = w.CurrentExtension;
        request.filter = Startup::messageText(w, kTeXFilesMessage, "TeX files") + " (*." + w.CurrentExtension +
                         ")|*." + w.CurrentExtension + "|" + Startup::messageText(w, kAllFilesMessage, "All files") +
                         " (*.*)|*.*";
        // Cancelling leaves no current file.
        if (std::optional<std::string> chosen = chooseFile(request)) {
            w.CurrentFileName = *chosen;
            view_.showCurrentFile(w.CurrentFileName);
            // The replaced current file goes to the front of the current history only when a new
            // one was chosen.
            moveToFront(w.currentHistory, old);
        }
    }
    reapplyLayout();
    hints_.refresh();
}

std::vector<std::string> FileChoice::openMainHistory() {
    // The active main file is moved to the front first, so the menu entries start from it.
    moveToFront(workbench_.mainHistory, activeMainFile());
    return historyMenuEntries(workbench_.mainHistory, activeMainFile());
}

// The current folder, the compile-busy flag and the environment batch file
// stay as they are.
void FileChoice::takeMainFile(const std::string& path) {
    Workbench& w = workbench_;
    std::string formerPortScript = w.portScript;
    // The parameters are written under the present names without clearing the main file; only the
    // current file is reset.
    DocumentParameters(w, view_, services_.files).write(w.MainFileName, w.mainPath, w.CurrentFileName);
    w.CurrentFileName.clear();
    view_.showCurrentFile("");
    enterDocument(path, formerPortScript);
    finish();
}

std::vector<std::string> FileChoice::openCurrentHistory() {
    // As with the main history, the present current file is moved to the front before the entries
    // are built.
    moveToFront(workbench_.currentHistory, workbench_.CurrentFileName);
    return historyMenuEntries(workbench_.currentHistory, workbench_.CurrentFileName);
}

void FileChoice::takeCurrentFile(const std::string& path) {
    workbench_.CurrentFileName = path;
    // No history, parameters or hints change here.
    view_.showCurrentFile(path);
}

// Unlike the file dialog, a drop leaves the environment batch file alone.
// Only a file can become the main file: a dropped folder is ignored.
void FileChoice::drop(const std::vector<std::string>& paths) {
    // Only the first dropped path is used; the rest are ignored.
    if (paths.empty() || !services_.files.fileExists(paths.front())) return;
    if (refuseUnkeepableFileName(view_, services_.ui, workbench_.uiStrings, paths.front())) return;
    Workbench& w = workbench_;
    {
        StayOnTopPause pause(view_);
        Document old = leaveDocument();
        enterDocument(paths.front(), old.portScript);
        moveToFront(w.mainHistory, old.mainPath + old.mainFileName);
        w.jobs.compileBusy = false;
    }
    finish();
}

}  // namespace orvo
