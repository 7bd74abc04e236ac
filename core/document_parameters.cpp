/*
 * Keeps the active main file's parameter file in step with the workbench state. write() first
 * copies the printer-options field into the workbench. It then replaces the file only when the
 * main file exists on disk and any parameter file already there can be read. read() finds the file
 * ignoring case and takes its lines into the workbench. It then shows the restored choices and
 * loads the project marks and the printer option file. When no file can be read, read() only
 * re-derives the print destination.
 */
#include "core/document_parameters.h"

#include "core/config_file.h"
#include "core/file_lookup.h"
#include "core/main_window_view.h"
#include "core/pair_list.h"
#include "core/parameter_file.h"
#include "core/path_names.h"
#include "core/project_marks.h"
#include "core/text.h"
#include "core/text_decoding.h"
#include "core/workbench.h"
#include "core/printer_option_file.h"
#include "platform/file_system.h"

namespace orvo {

DocumentParameters::DocumentParameters(Workbench& workbench, MainWindowView& view, FileSystem& files)
    : workbench_(workbench), view_(view), files_(files) {}

std::optional<FileFailure> DocumentParameters::write(const std::string& mainFileName, const std::string& mainPath,
                                                     const std::string& currentFile) {
    // This runs before the early returns, so the workbench holds the field's text even when no
    // file is written.
    workbench_.PrinterOptions = trimLeft(view_.printerOptionsText());
    // An empty base name, or a main file that is not on disk, means there is no document; that is
    // not a failure.
    if (baseName(mainFileName).empty() || !files_.fileExists(mainPath + mainFileName)) return std::nullopt;
    // An existing file is rewritten under the name it has.
    std::string path = existingOrDerivedName(files_, parameterFilePath(mainPath, mainFileName));
    // The old file is read first so that one which is there but unreadable, such as a FIFO or a
    // file without permission, is returned instead of overwritten. A plain missing file passes on
    // and is created.
    if (FileRead old = files_.read(path); old.unreadable()) return FileFailure {path, *old.error};
    FileWrite written = files_.replace(path, parameterFileText(workbench_, currentFile));
    if (!written.ok()) return FileFailure {path, *written.error};
    return std::nullopt;
}

std::optional<FileFailure> DocumentParameters::read() {
    Workbench& w = workbench_;
    std::optional<std::string> path = findFileIgnoringCase(files_, parameterFilePath(w.mainPath, w.MainFileName));
    // A name that is not found at all becomes a Missing error with code 0. It goes down the same
    // branch as a failed read but is not returned.
    FileRead file = path ? files_.read(*path) : FileRead {{}, FileError {FileError::Kind::Missing, 0}};
    if (!file.ok()) {
        // The port field is refreshed only when deriveFileDestination returns true.
        if (deriveFileDestination(w)) view_.showChoice(ChoiceField::PrinterPort, w.PrinterPortTXT);
        if (file.unreadable()) return FileFailure {*path, *file.error};
        return std::nullopt;
    }
    takeParameterLines(splitTextLines(file.content), w);
    showRestoredValues();
    // This must come after takeParameterLines, because the project section is chosen from the
    // Format just restored.
    readProjectMarks();
    readPrinterOptionFile(w, files_);
    return std::nullopt;
}

void DocumentParameters::showRestoredValues() {
    const Workbench& w = workbench_;
    view_.showCurrentFile(w.CurrentFileName);
    view_.showChoice(ChoiceField::Format, w.Format);
    view_.showChoice(ChoiceField::Printer, w.PrinterTXT);
    view_.showChoice(ChoiceField::PrinterPort, w.PrinterPortTXT);
    view_.showChoice(ChoiceField::PrinterOptions, trimLeft(w.PrinterOptions));
    view_.showChoice(ChoiceField::Viewer, w.ViewerTXT);
    view_.showChoice(ChoiceField::SpellLanguage, w.SpellLanguageText);
}

void DocumentParameters::readProjectMarks() {
    Workbench& w = workbench_;
    // The section depends on both the projects list of the current language and w.Format.
    std::string section =
        chooseProjectSection(readPairList(files_, w.languageFiles.projects, w.charsetName), w.Format);
    ConfigFile config(files_, configFilePath(w));
    w.projectMarks = orvo::readProjectMarks(config.document(), section);
    w.projectSection = section;
}

void reportUnreadableParameterFile(const FileFailure& failure, const std::vector<std::string>& uiStrings,
                                   UserInteraction& ui) {
    reportUnreadableFile(ui, uiStrings, BoxText::ParameterFileUnreadable, failure);
}

}  // namespace orvo
