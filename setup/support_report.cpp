/*
 * Builds the support report and saves it. assemble first saves the configuration, so the quoted
 * file holds the settings in force. It then gathers the machine's figures into facts_ and formats
 * them. Next it runs the diagnostic script from the root of the last listed disk. Finally it
 * appends the dump the script left in the TeX folder. facts_ is kept for facts() until the next
 * assembly.
 */
#include "setup/support_report.h"

#include "core/box_texts.h"
#include "core/config_writer.h"
#include "core/file_errors.h"
#include "core/main_window_view.h"
#include "core/workbench.h"
#include "jobs/launcher.h"
#include "platform/file_system.h"
#include "platform/user_interaction.h"

namespace orvo {

SupportReport::SupportReport(Workbench& workbench, SupportReportServices services)
    : workbench_(workbench), services_(services) {}

std::vector<std::string> SupportReport::assemble(const std::string& mainWindowCaption) {
    Workbench& w = workbench_;
    const SystemInfo& system = services_.system;
    // A failed write has been reported by the writer; the report quotes the
    // file as it is.
    writeConfiguration(w, {services_.files, services_.ui, system.screenSize(), services_.mainWindow.geometry(),
                           services_.configSections});
    // Reset so that nothing from an earlier assembly survives into this one.
    facts_ = {};
    facts_.mainWindowCaption = mainWindowCaption;
    facts_.programFolder = w.OrvoBTMDir;
    facts_.release = system.release();
    facts_.codeSet = system.codeSet();
    facts_.screen = system.screenSize();
    facts_.disks = reportDisks(w, system);
    facts_.memory = system.memory();
    facts_.processor = system.processor();
    facts_.versions = system.programVersions();
    std::vector<std::string> lines = reportLines(facts_, fileBlock(reportedConfigFile(w, services_.files),
                                                                   services_.files));

    // The script runs in the root of the last disk the report looked at.
    const ReportFacts::Disk& last = facts_.disks.back();
    // reportDisks always returns the TeX folder's entry first, so back() has an element. When no
    // mount is known, the folder itself is used.
    services_.launcher.changeFolder(last.figures ? last.figures->mountPoint : last.folder);
    services_.launcher.runToEnd(diagnosticScriptCommand(w));
    // The dump is quoted only if the script produced it; otherwise the report ends with the
    // version lines.
    const std::string dump = w.OwnTeXTreeDir + std::string(kDumpFileName);
    if (services_.files.fileExists(dump)) {
        std::vector<std::string> block = fileBlock(dump, services_.files);
        lines.insert(lines.end(), block.begin(), block.end());
    }
    return lines;
}

bool SupportReport::save(const std::string& path, const std::string& text) {
    std::string content = text;
    // A newline is added only when the text lacks one at the end. So "a\nb" is saved as "a\nb\n",
    // and empty text stays empty.
    if (!content.empty() && content.back() != '\n') content += '\n';
    FileWrite written = services_.files.replace(path, content);
    if (written.ok()) return true;
    // On failure the error is logged and also shown with the path and the error's text, and the
    // caller gets false.
    logWriteFailure(services_.ui, path, *written.error);
    services_.ui.showMessage(
        {MessageKind::Error,
         boxText(workbench_.uiStrings, BoxText::ReportNotWritten, {path, fileErrorText(*written.error, workbench_.uiStrings)}),
         MessageButtons::Ok, MessagePlacement::MainWindowCentre});
    return false;
}

}  // namespace orvo
