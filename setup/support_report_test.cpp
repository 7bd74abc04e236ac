// The support report on fakes: its lines in order, the disks of the two
// folders, the file blocks, the configuration saved first, the diagnostic
// script's command and where it runs, the dump, and the report's save.
#include "setup/support_report.h"

#include <gtest/gtest.h>

#include "core/command_words.h"
#include "platform/fake/fake_system_info.h"
#include "tests/fake_main_window_view.h"
#include "tests/launcher_rig.h"

namespace orvo {
namespace {

using Lines = std::vector<std::string>;

// In this fixture both folders sit on the /home mount, so by default the report lists one disk.
// The rig supplies the files, processes, console, launcher and UI the tests inspect.
class SupportReportTest : public ::testing::Test, protected test::LauncherRig {
protected:
    SupportReportTest() {
        workbench.OrvoBTMDir = "/opt/orvo/";
        workbench.OwnTeXTreeDir = "/home/u/texmf/";
        workbench.iniDir = "/home/u/.config/orvo/";
        workbench.iniName = "ORVO.INI";
        workbench.FourDosProgram = "/opt/orvo/orvocmd";
        workbench.FourDosOptions = "/c";
        // Without a console window, the script runs as a plain process that the tests see in
        // processes.starts.
        workbench.RunDosWindow = false;
        files.addDirectory("/home/u/texmf");
        files.addDirectory("/opt/orvo");
        files.addFile(workbench.iniDir + "ORVO.INI", "[System]\n");
        // Here 10 GiB free is 10737418240 bytes, or 10485760 kilobytes, which prints as "10240.00
        // Mb".
        system.disks["/home/u/texmf/"] = {"/home", "/dev/sda2", DriveKind::Fixed, 10ull << 30};
        system.disks["/opt/orvo/"] = {"/home", "/dev/sda2", DriveKind::Fixed, 10ull << 30};
    }

    // The lines after the configuration file's block.
    static Lines versionLines() {
        return {"", "Programs:", "=========", "tex --version: TeX 3.141592653 (TeX Live 2022/Debian)",
                "kpsewhich --version: kpathsea version 6.3.4", "Qt version: 6.4.2"};
    }

    FakeSystemInfo system;
    FakeMainWindowView window;
    // Members are initialised in declaration order, so system and window exist before the report
    // that refers to them.
    SupportReport report {workbench, {files, ui, system, launcher, window}};
};

TEST_F(SupportReportTest, ListsTheTemplateTheMachineTheSettingsAndTheVersionsInOrder) {
    Lines lines = report.assemble("Orvo - paper.tex");
    const std::string config = files.files.at("/home/u/.config/orvo/ORVO.INI");
    Lines expected = {
        "Mail this memo to support@orvo.example",
        "",
        "Dear Orvo support,",
        "",
        "Type your problem/bug here:",
        "",
        "Met vriendelijke groet/Greetings,",
        "",
        "<your name>",
        "",
        "I use : Orvo - paper.tex",
        "System: Linux version 6.1.0-test (#1 SMP)",
        "ORVO.EXE resides in: /opt/orvo/",
        "Code page: UTF-8",
        "Screen resolution: 1280 x 1024",
        "Free diskspace on /home: (/dev/sda2 ) 10240.00 Mb",
        "Drive type /home: Fixed hard disk",
        "Total physical memory: 8192.00 Mb",
        "Free  physical memory: 4096.00 Mb",
        "Page file: 1024.00 Mb",
        "Page file available: 512.00 Mb",
        "Processor: x86_64 (Test CPU @ 2.00GHz)",
        "",
        "/home/u/.config/orvo/ORVO.INI file:",
        std::string(35, '-'),
    };
    // This is asserted first so that the slices below stay inside the vector.
    ASSERT_GT(lines.size(), expected.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + long(expected.size())), expected);
    // The settings in force were written before the file was quoted.
    EXPECT_NE(config, "[System]\n");
    EXPECT_EQ(files.writesTo("/home/u/.config/orvo/ORVO.INI"), 1);
    Lines rest(lines.begin() + long(expected.size()), lines.end());
    Lines versions = versionLines();
    ASSERT_GT(rest.size(), versions.size());
    // The quoted file's own lines start right after the heading's dashes.
    EXPECT_EQ(rest.front(), "[System]") << "the file's own lines follow the dashes";
    EXPECT_EQ(Lines(rest.end() - long(versions.size()), rest.end()), versions)
        << "without a dump the report ends with the versions";
}

TEST_F(SupportReportTest, NamesASecondDiskOnlyWhenAnotherMountHoldsTheProgramFolder) {
    struct Case {
        const char* why;
        std::optional<DiskFigures> programDisk;
        Lines diskLines;
    };
    // Each case replaces only the program folder's disk, and the TeX folder stays on /home. In the
    // second case, 3 * 1024 * 1024 bytes are 3072 kilobytes, or "3.00 Mb". In the third case, an
    // unknown disk has an empty device and an unknown size.
    const Case cases[] = {
        {"same mount", DiskFigures {"/home", "/dev/sda2", DriveKind::Fixed, 1024 * 1024},
         {"Free diskspace on /home: (/dev/sda2 ) 10240.00 Mb", "Drive type /home: Fixed hard disk"}},
        {"another mount, the TeX folder's first", DiskFigures {"/opt", "nas:/opt", DriveKind::Remote, 3 * 1024 * 1024},
         {"Free diskspace on /home: (/dev/sda2 ) 10240.00 Mb", "Drive type /home: Fixed hard disk",
          "Free diskspace on /opt: (nas:/opt ) 3.00 Mb", "Drive type /opt: Remote/network disk"}},
        {"no mount known for the program folder", std::nullopt,
         {"Free diskspace on /home: (/dev/sda2 ) 10240.00 Mb", "Drive type /home: Fixed hard disk",
          "Free diskspace on /opt/orvo/: ( ) unknown", "Drive type /opt/orvo/: unknown"}},
    };
    for (const Case& c : cases) {
        // Erased first, so that the nullopt case leaves no disk known for the program folder.
        system.disks.erase("/opt/orvo/");
        if (c.programDisk) system.disks["/opt/orvo/"] = *c.programDisk;
        Lines lines = report.assemble("Orvo");
        Lines disks;
        for (const std::string& line : lines) {
            // rfind at position 0 acts as a prefix test.
            if (line.rfind("Free diskspace", 0) == 0 || line.rfind("Drive type", 0) == 0) disks.push_back(line);
        }
        EXPECT_EQ(disks, c.diskLines) << c.why;
    }
}

TEST_F(SupportReportTest, FileBlocksHaveAHeadingUnderlinedToItsLength) {
    struct Case {
        const char* why;
        std::string path;
        std::optional<std::string> content;  // nothing: no file
        Lines lines;
    };
    // Its 19 characters plus "X" make a 20-character path. With " file:" added, the heading is 26
    // characters.
    const std::string twenty = "/etc/orvo/ORVO5.INI";  // 19 characters, one more below
    const Case cases[] = {
        {"a 20-character path", twenty + "X", "a\r\nb\n",
         {"", twenty + "X file:", std::string(26, '-'), "a", "b"}},
        {"missing", "/nowhere/X.INI", std::nullopt, {"", "/nowhere/X.INI file:", std::string(20, '-'),
                                                    "File does not exist!"}},
        {"empty", "/e/E.INI", "", {"", "/e/E.INI file:", std::string(14, '-'), ""}},
        {"blank lines kept", "/b/B", "x\n\ny", {"", "/b/B file:", std::string(10, '-'), "x", "", "y"}},
        {"a legacy code page", "/w/W", "Gr\xfc\xdf", {"", "/w/W file:", std::string(10, '-'), "Gr\u00fc\u00df"}},
    };
    // Added files stay in the fixture across cases, so each case uses its own path.
    for (const Case& c : cases) {
        if (c.content) files.addFile(c.path, *c.content);
        EXPECT_EQ(fileBlock(c.path, files), c.lines) << c.why;
        // The underline is the path's length plus six, the length of " file:".
        EXPECT_EQ(c.path.size() + 6, fileBlock(c.path, files)[2].size()) << c.why;
    }
    // A file that exists but cannot be read gets its own message and is not called missing.
    files.unreadable["/locked/L"] = {FileError::Kind::System, EACCES};
    EXPECT_EQ(fileBlock("/locked/L", files).back(), "File cannot be read!") << "it is there: not called missing";
}

TEST_F(SupportReportTest, QuotesTheConfigurationFileWhereItIsOrBesideTheProgram) {
    struct Case {
        const char* why;
        std::string iniName;
        bool inIniDir;
        std::string quoted;
    };
    const Case cases[] = {
        {"in its folder", "ORVO.INI", true, "/home/u/.config/orvo/ORVO.INI"},
        {"not there: beside the program", "ORVO.INI", false, "/opt/orvo/ORVO.INI"},
        {"no name", "", true, "/home/u/.config/orvo/ORVO.INI"},
    };
    for (const Case& c : cases) {
        // Cleared, so that a case without the file really has none in the ini folder.
        files.files.clear();
        workbench.iniName = c.iniName;
        if (c.inIniDir) files.addFile("/home/u/.config/orvo/ORVO.INI");
        // An empty name falls back to ORVO.INI, which is found here in the ini folder.
        EXPECT_EQ(reportedConfigFile(workbench, files), c.quoted) << c.why;
    }
}

TEST_F(SupportReportTest, TheDiagnosticScriptGetsTheTeXFolderAsOneArgumentAndItsDumpIsAppended) {
    struct Case {
        const char* folder;
    };
    // The folders contain a space, quotes, a backslash before a quote, and an ampersand word. Each
    // must reach the script as a single argument.
    const Case cases[] = {{"/home/u/my texmf/"}, {"/home/u/say \"hi\" texmf/"}, {"/home/u/a\\\"b/"}, {"/x/&NOREDIR/"}};
    for (const Case& c : cases) {
        // Cleared, so that each case counts only its own start.
        processes.starts.clear();
        workbench.OwnTeXTreeDir = c.folder;
        std::string command = diagnosticScriptCommand(workbench);
        // Splitting the command again yields exactly the script and the folder, so the quoting
        // round-trips.
        EXPECT_EQ(splitCommandLine(command), (Lines {"/opt/orvo/DEBUG.BTM", c.folder})) << command;
        // The dump goes where assemble looks for it: the TeX folder followed by the dump file
        // name.
        files.addFile(std::string(c.folder) + "_DUMP_.BUG", "TeX diagnosis\nPATH=/usr/bin\n");
        Lines lines = report.assemble("Orvo");
        ASSERT_EQ(processes.starts.size(), 1u);
        // The runner program and its options come before the two words of the script command.
        EXPECT_EQ(processes.starts[0].argv, (Lines {"/opt/orvo/orvocmd", "/c", "/opt/orvo/DEBUG.BTM", c.folder}));
        const std::string heading = std::string(c.folder) + "_DUMP_.BUG file:";
        Lines tail = {"", heading, std::string(heading.size(), '-'), "TeX diagnosis", "PATH=/usr/bin"};
        ASSERT_GT(lines.size(), tail.size());
        // The dump's block is the last part of the report, after the version lines.
        EXPECT_EQ(Lines(lines.end() - long(tail.size()), lines.end()), tail);
    }
}

TEST_F(SupportReportTest, WithConsoleCaptureTheScriptRunsInTheModalConsoleInTheLastDisksRoot) {
    workbench.RunDosWindow = true;
    // A second mount for the program folder makes /opt the last listed disk, so the script must
    // run there.
    system.disks["/opt/orvo/"] = {"/opt", "/dev/sdb1", DriveKind::Fixed, 1};
    files.addDirectory("/opt");
    report.assemble("Orvo");
    // With RunDosWindow set, the command goes to the modal console and no process is started
    // directly.
    EXPECT_EQ(console.calls.back(), "showModal");
    // The script path has no space and stays bare, while the folder is quoted even though it has
    // none.
    EXPECT_EQ(workbench.jobs.pendingConsoleCommand, "/opt/orvo/orvocmd /c /opt/orvo/DEBUG.BTM \"/home/u/texmf/\"");
    EXPECT_TRUE(processes.starts.empty());
    EXPECT_EQ(files.current, "/opt");
}

TEST_F(SupportReportTest, SavesTheTextInOneStepOrSaysWhyNot) {
    // The missing final newline is added on save.
    EXPECT_TRUE(report.save("/home/u/report.txt", "line 1\nline 2"));
    EXPECT_EQ(files.files.at("/home/u/report.txt"), "line 1\nline 2\n");
    EXPECT_TRUE(ui.shown.empty());

    // With writes failing, the earlier file is left as it was. One error box and one log entry
    // report the failure.
    files.failWrites = true;
    EXPECT_FALSE(report.save("/home/u/report.txt", "changed"));
    EXPECT_EQ(files.files.at("/home/u/report.txt"), "line 1\nline 2\n") << "the old file stays";
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
    EXPECT_NE(ui.shown[0].text.find("/home/u/report.txt"), std::string::npos);
    EXPECT_EQ(ui.logged.size(), 1u);
}

}  // namespace
}  // namespace orvo
