// The staged orvospell: the workbench's default `SpellChecker` template
// names it, and it answers its command line without a window.
#include <gtest/gtest.h>

#include <unistd.h>

#include "core/command_words.h"
#include "core/config_defaults.h"
#include "jobs/templates.h"
#include "tests/orvo_process.h"
#include "tests/run_program.h"

namespace orvo {
namespace {

TEST(OrvospellRun, TheDefaultTemplateStartsTheStagedSpellChecker) {
    TemplateValues values;
    values.orvoBTMDir = test::stageFolder();
    values.spellFile = "\"/doc/my paper.tex\"";
    std::vector<std::string> argv = splitCommandLine(expandTemplate(defaults::SpellChecker, values));
    ASSERT_GE(argv.size(), 2u);
    EXPECT_EQ(argv[0], test::stageFolder() + "orvospell");
    EXPECT_EQ(access(argv[0].c_str(), X_OK), 0) << argv[0] << " is no program";
    EXPECT_EQ(argv[1], "/doc/my paper.tex") << "the file stays one argument";
}

TEST(OrvospellRun, HelpPrintsTheUsage) {
    test::ProgramRun run = test::runProgram({test::stageFolder() + "orvospell", "--help"}, "/");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("usage: orvospell FILE"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace orvo
