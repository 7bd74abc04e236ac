#pragma once
// The end of a console job as the user learns it: after a compile, the log
// of the file it typeset is read; its errors and warnings go to the
// console's list and a one-line result to the main window. A compile whose
// log holds errors keeps the console open to show them.
#include <functional>
#include <string>

#include "jobs/console_window.h"
#include "jobs/tex_log_reader.h"

namespace orvo {

class FileSystem;
struct Workbench;

// Where the main window shows the result of the last compile.
class JobResultView {
public:
    virtual ~JobResultView() = default;
    // Empty: no result to show.
    virtual void showJobResult(const std::string& line) = 0;
};

struct CompileReportServices {
    const FileSystem& files;
    JobResultView& view;
    // The console's list of the log's messages; their file names are
    // relative to `folder`, where the compile ran.
    std::function<void(const TexLogSummary& summary, const std::string& folder)> showMessages;
};

class CompileReport {
public:
    CompileReport(const Workbench& workbench, CompileReportServices services)
        : workbench_(workbench), services_(std::move(services)) {}

    // True when the log holds errors.
    bool jobEnded(const JobEnd& end);

private:
    const Workbench& workbench_;
    CompileReportServices services_;
};

}  // namespace orvo
