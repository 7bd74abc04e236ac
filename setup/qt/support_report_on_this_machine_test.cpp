// The support report written on this machine: its figures from the Linux
// services, the shipped diagnostic script run through the staged command
// processor, and the saved file naming the TeX Live and Qt versions.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "core/workbench.h"
#include "jobs/launcher.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_other_windows.h"
#include "platform/fake/fake_user_interaction.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_mount_table.h"
#include "platform/linux/linux_process_launcher.h"
#include "platform/linux/linux_program_output.h"
#include "platform/linux/linux_system_info.h"
#include "setup/support_report.h"
#include "tests/fake_main_window_view.h"
#include "tests/orvo_process.h"
#include "tests/staged_jobs.h"
#include "tests/temp_dir.h"

namespace orvo {
namespace {

// A plain substring search, used for every check on the saved text.
bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Uses real Linux services and the staged programs, so the checks look for stable prefixes rather
// than whole lines, whose rest depends on the machine.
TEST(SupportReportOnThisMachine, NamesTheTeXLiveAndQtVersionsAndAppendsTheScriptsDump) {
    test::TempDir dir;
    // A folder name the script must get as one argument.
    const std::string texFolder = dir.path() + "my \"own\" texmf/";
    dir.write("my \"own\" texmf/.keep", "");
    // Remembered so the current directory can be set back right after the report is assembled.
    const std::string here = test::currentFolder();

    Workbench workbench;
    test::useStagedPrograms(workbench, test::stageFolder());
    // The checks below expect the script's dump file in this folder, with the quotes and spaces of
    // its name intact.
    workbench.OwnTeXTreeDir = texFolder;
    // The configuration file's folder and name; the saved report must quote ORVO.INI from this
    // folder.
    workbench.iniDir = dir.path();
    workbench.iniName = "ORVO.INI";
    workbench.RunDosWindow = false;
    LinuxFileSystem files;
    FakeUserInteraction ui;
    LinuxProcessLauncher processes;
    FakeOtherWindows windows;
    // The launcher starts real processes, while windows and ui are fakes: nothing appears on
    // screen, and any message lands in ui.shown.
    Launcher launcher(workbench, {processes, windows, files, ui});
    LinuxMountTable mounts;
    FakeDesktop desktop;
    LinuxProgramOutput programs;
    // qVersion() is the Qt runtime version, which the saved file must repeat after "Qt version: ".
    LinuxSystemInfo system(mounts, desktop, programs, qVersion());
    FakeMainWindowView view;
    SupportReport report(workbench, {files, ui, system, launcher, view});

    std::vector<std::string> lines = report.assemble("Orvo");
    files.setCurrentDirectory(here);
    std::string text;
    // A newline follows every line, the last included, so checks that end in "\n" can match at the
    // end of the text.
    for (const std::string& line : lines) text += line + "\n";
    ASSERT_TRUE(report.save(dir.path() + "report.txt", text));
    const std::string saved = dir.read("report.txt");

    // No message may have been shown; on failure the first message's text is printed.
    EXPECT_TRUE(ui.shown.empty()) << (ui.shown.empty() ? "" : ui.shown[0].text);
    EXPECT_TRUE(holds(saved, "System: Linux version ")) << saved;
    EXPECT_TRUE(holds(saved, "tex --version: TeX ")) << saved;
    EXPECT_TRUE(holds(saved, "TeX Live")) << saved;
    EXPECT_TRUE(holds(saved, "kpsewhich --version: kpathsea version")) << saved;
    EXPECT_TRUE(holds(saved, std::string("Qt version: ") + qVersion() + "\n")) << saved;
    EXPECT_TRUE(holds(saved, "Total physical memory: ")) << saved;
    // The configuration file's full path followed by " file:" and a newline introduces its quoted
    // contents.
    EXPECT_TRUE(holds(saved, dir.path() + "ORVO.INI file:\n")) << "the configuration was saved and quoted";
    EXPECT_TRUE(holds(saved, texFolder + "_DUMP_.BUG file:\n")) << saved;
    EXPECT_TRUE(holds(saved, "Orvo TeX diagnosis")) << "the dump of the script, written into the folder given";
}

}  // namespace
}  // namespace orvo
