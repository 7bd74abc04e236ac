/*
 * Checks the parser against the workbench's own command line, option names in any case and order,
 * and arguments that only look like options. It also checks the problems reported for a missing or
 * a second file.
 */
#include "editor/orvospell/spell_command_line.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

using Kind = SpellArgumentProblem::Kind;
using Args = std::vector<std::string>;

// The config path holds a '=' and the file a blank, and both must come through whole.
TEST(SpellCommandLine, ReadsTheWorkbenchsCommandLine) {
    SpellOptions o =
        parseSpellArguments({"/doc/my paper.tex", "-L=DE", "-SL=US", "-INIFILE=/conf/a=b/ORVO.INI", "-R"});
    EXPECT_EQ(o.file, "/doc/my paper.tex");
    EXPECT_EQ(o.spellingLanguage, "DE");
    EXPECT_EQ(o.interfaceLanguage, "US");
    EXPECT_EQ(o.configFile, "/conf/a=b/ORVO.INI") << "everything after the first =";
    EXPECT_TRUE(o.checkAtOnce);
    EXPECT_TRUE(o.problems.empty());
    EXPECT_FALSE(o.help);
}

// Each case runs the parser on its arguments and compares the file, both languages and the -R
// flag, expecting no problems.
TEST(SpellCommandLine, ArgumentsInAnyCaseAndOrder) {
    struct Case {
        const char* name;
        Args arguments;
        const char* file;
        const char* spelling;
        const char* interface;
        bool checkAtOnce;
    };
    const Case cases[] = {
        {"lower-case names, blanks around values", {"-r", "-sl= de ", "-l= uk", "a.tex"}, "a.tex", "uk", "de", true},
        {"-SL is not taken for -L", {"-SL=DE", "b.tex"}, "b.tex", "", "DE", false},
        {"a file that looks like an option", {"-paper.tex", "-L=US"}, "-paper.tex", "US", "", false},
        {"a file named like -R's neighbour", {"-Rx"}, "-Rx", "", "", false},
    };
    for (const Case& c : cases) {
        SpellOptions o = parseSpellArguments(c.arguments);
        EXPECT_EQ(o.file, c.file) << c.name;
        EXPECT_EQ(o.spellingLanguage, c.spelling) << c.name;
        EXPECT_EQ(o.interfaceLanguage, c.interface) << c.name;
        EXPECT_EQ(o.checkAtOnce, c.checkAtOnce) << c.name;
        EXPECT_TRUE(o.problems.empty()) << c.name;
    }
}

// For each case, the problem kinds must match in order and the last problem must carry its
// argument. "nothing" and "options only" give NoFile with an empty argument.
TEST(SpellCommandLine, ReportsBadArguments) {
    struct Case {
        const char* name;
        Args arguments;
        std::vector<Kind> problems;
        const char* argument;  // of the last problem
    };
    const Case cases[] = {
        {"nothing", {}, {Kind::NoFile}, ""},
        {"options only", {"-L=US", "-R"}, {Kind::NoFile}, ""},
        {"two files", {"a.tex", "b.tex"}, {Kind::ExtraArgument}, "b.tex"},
    };
    for (const Case& c : cases) {
        SpellOptions o = parseSpellArguments(c.arguments);
        std::vector<Kind> kinds;
        for (const SpellArgumentProblem& p : o.problems) kinds.push_back(p.kind);
        EXPECT_EQ(kinds, c.problems) << c.name;
        EXPECT_EQ(o.problems.back().argument, c.argument) << c.name;
    }
    // --help alone gives no NoFile.
    SpellOptions help = parseSpellArguments({"--help"});
    EXPECT_TRUE(help.help);
    EXPECT_TRUE(help.problems.empty()) << "help needs no file";
}

}  // namespace
}  // namespace orvo
