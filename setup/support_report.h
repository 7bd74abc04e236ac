#pragma once
// The support report as it is assembled at each opening: the configuration
// saved first, so that the report quotes the settings in force; the
// machine's figures; the diagnostic script run to its end; and the dump it
// wrote. Also the report's save to a text file.
#include <span>
#include <string>
#include <vector>

#include "setup/support_report_text.h"

namespace orvo {

class ConfigSectionWriter;
class FileSystem;
class Launcher;
class MainWindowView;
class UserInteraction;
struct Workbench;

struct SupportReportServices {
    FileSystem& files;
    UserInteraction& ui;
    const SystemInfo& system;
    Launcher& launcher;
    // Its geometry goes into the configuration.
    const MainWindowView& mainWindow;
    std::span<const ConfigSectionWriter* const> configSections = {};
};

class SupportReport {
public:
    SupportReport(Workbench& workbench, SupportReportServices services);

    // The report's lines, anew. Runs the diagnostic script: it returns when
    // the script has ended (or its console window was closed).
    std::vector<std::string> assemble(const std::string& mainWindowCaption);
    // The figures the last assembly gathered.
    const ReportFacts& facts() const { return facts_; }

    // The report's text into `path`, replaced in one step; a failure is
    // reported and false.
    bool save(const std::string& path, const std::string& text);

private:
    Workbench& workbench_;
    SupportReportServices services_;
    ReportFacts facts_;
};

}  // namespace orvo
