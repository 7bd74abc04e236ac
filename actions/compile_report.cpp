/*
 * Turns the end of a console job into what the user sees: for a job that compiled a file, it reads
 * the log beside that file, lists its messages, shows a result line and reports whether errors
 * were found.
 */
#include "actions/compile_report.h"

#include "actions/job_result_line.h"
#include "core/file_lookup.h"
#include "core/path_names.h"
#include "core/workbench.h"
#include "platform/file_system.h"

namespace orvo {

bool CompileReport::jobEnded(const JobEnd& end) {
    // An empty compiled file marks a job that typeset nothing, and the shown result stays as it
    // was.
    if (end.compiledFile.empty()) return false;
    const std::string folder = folderOf(end.compiledFile);
    const std::string name = fileNameOf(end.compiledFile);
    // The log is looked up ignoring case, so PAPER.LOG serves paper.tex.
    std::optional<std::string> log = findFileIgnoringCase(services_.files, folder + baseName(name) + ".log");
    FileRead read = log ? services_.files.read(*log) : FileRead {};
    if (!log || !read.ok()) {
        // A compile that never got as far as a log has nothing to count.
        services_.view.showJobResult("");
        return false;
    }
    TexLogSummary summary = readTexLog(read.content);
    if (services_.showMessages) services_.showMessages(summary, folder);
    services_.view.showJobResult(jobResultLine(name, summary, end.seconds, workbench_.uiStrings));
    return countLogMessages(summary).errors > 0;
}

}  // namespace orvo
