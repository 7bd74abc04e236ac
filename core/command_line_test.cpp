/*
 * Checks CommandLine against tables of parameter lists and the answers each should give. The cases
 * cover the mode chosen by the first parameter alone, switches that count anywhere, upper and
 * lower case, near misses that fall back to documents, the split of an INI path into folder and
 * name, and "-INIFILE" with no usable path. Each expectation streams the case's parameters, so a
 * failure names the row that broke.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

using Parameters = std::vector<std::string>;

TEST(CommandLineTest, FirstParameterSelectsTheModeAndMenuCountsAnywhere) {
    struct Case {
        Parameters parameters;
        bool iniFile;
        bool initialization;
        bool menu;
        bool document;
    };
    // {"-I", "-MENU"} is both an initialization and a menu; {"-menu", path} names no document,
    // since the first parameter is a switch.
    const Case cases[] = {
        {{}, false, false, false, false},
        {{"-INIFILE", "/x/MY.INI"}, true, false, false, false},
        {{"-IniFile", "MY.INI"}, true, false, false, false},
        {{"-INI"}, false, true, false, false},
        {{"--ini"}, false, true, false, false},
        {{"-i"}, false, true, false, false},
        {{"-I", "-MENU"}, false, true, true, false},
        {{"-MENU"}, false, false, true, false},
        {{"-menu", "/docs/paper.tex"}, false, false, true, false},
        {{"/docs/paper.tex"}, false, false, false, true},
        {{"/docs/paper.tex", "/docs/chap1.tex"}, false, false, false, true},
        {{"/docs/paper.tex", "-Menu"}, false, false, true, true},
        {{"/docs/paper.tex", "/docs/chap1.tex", "-MENU"}, false, false, true, true},
        // Only the first parameter selects a mode.
        {{"/docs/paper.tex", "-INI"}, false, false, false, true},
        {{"/docs/paper.tex", "-INIFILE", "/x/MY.INI"}, false, false, false, true},
        // Near misses are documents.
        {{"-INIF"}, false, false, false, true},
        {{"-MENUX"}, false, false, false, true},
    };
    for (const Case& c : cases) {
        CommandLine line {c.parameters};
        // The parameter list as printable text, attached to each expectation so failing rows can
        // be told apart.
        std::string shown = ::testing::PrintToString(c.parameters);
        EXPECT_EQ(line.namesIniFile(), c.iniFile) << shown;
        EXPECT_EQ(line.asksInitialization(), c.initialization) << shown;
        EXPECT_EQ(line.hasMenu(), c.menu) << shown;
        EXPECT_EQ(line.namesDocument(), c.document) << shown;
    }
}

TEST(CommandLineTest, UnattendedCountsAnywhereAndNamesNoDocument) {
    struct Case {
        Parameters parameters;
        bool unattended;
        bool initialization;
        bool document;
    };
    // {"-Unattended", "-INI"} asks no initialization because only the first parameter selects a
    // mode, and names no document because that first parameter is a switch; "-UNATTEND" misses by
    // a letter and so is a document.
    const Case cases[] = {
        {{"-INI", "-UNATTENDED"}, true, true, false},
        {{"-unattended"}, true, false, false},
        {{"-Unattended", "-INI"}, true, false, false},
        {{"/docs/paper.tex", "-UNATTENDED"}, true, false, true},
        {{"-INI"}, false, true, false},
        {{"-UNATTEND"}, false, false, true},
    };
    for (const Case& c : cases) {
        CommandLine line {c.parameters};
        std::string shown = ::testing::PrintToString(c.parameters);
        EXPECT_EQ(line.unattended(), c.unattended) << shown;
        EXPECT_EQ(line.asksInitialization(), c.initialization) << shown;
        EXPECT_EQ(line.namesDocument(), c.document) << shown;
    }
    // The two switches match in any case, while a mode switch such as "-INI" does not count
    // anywhere.
    EXPECT_TRUE(isAnywhereSwitch("-unattended"));
    EXPECT_TRUE(isAnywhereSwitch("-Menu"));
    EXPECT_FALSE(isAnywhereSwitch("-INI"));
}

TEST(CommandLineTest, IniFileSplitsIntoFolderAndName) {
    struct Case {
        Parameters parameters;
        const char* folder;
        const char* name;
    };
    // The folder keeps its trailing slash, a bare name gives an empty folder, a root file gives
    // "/", and a later "-MENU" leaves the split alone.
    const Case cases[] = {
        {{"-INIFILE", "/home/u/x/MY.INI"}, "/home/u/x/", "MY.INI"},
        {{"-inifile", "MY.INI"}, "", "MY.INI"},
        {{"-INIFILE", "conf/orvo.ini"}, "conf/", "orvo.ini"},
        {{"-INIFILE", "/MY.INI", "-MENU"}, "/", "MY.INI"},
    };
    for (const Case& c : cases) {
        CommandLine line {c.parameters};
        // Every row here starts with "-INIFILE", so the path is the second parameter and is
        // streamed to identify the row.
        EXPECT_TRUE(line.namesIniFile()) << c.parameters[1];
        EXPECT_EQ(line.iniFileFolder(), c.folder) << c.parameters[1];
        EXPECT_EQ(line.iniFileName(), c.name) << c.parameters[1];
    }
}

// "-INIFILE" with nothing after it names no file: ConfigFile is then looked
// for where it always is, instead of at an empty path that can never be saved.
TEST(CommandLineTest, IniFileWithoutPathNamesNoFile) {
    // A missing path and an empty one are both rejected, and either way the line still names no
    // document because its first parameter is "-INIFILE".
    for (const Parameters& parameters : {Parameters {"-INIFILE"}, Parameters {"-INIFILE", ""}}) {
        CommandLine line {parameters};
        EXPECT_FALSE(line.namesIniFile()) << parameters.size();
        EXPECT_FALSE(line.namesDocument()) << parameters.size();
    }
}

}  // namespace
}  // namespace orvo
