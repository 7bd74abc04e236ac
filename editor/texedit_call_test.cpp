/*
 * Checks how a TeXEdit template's words are filled with a file and a line, and that openAtLine
 * starts exactly those words once, or nothing for a blank template.
 */
#include "editor/texedit_call.h"

#include <gtest/gtest.h>

#include "tests/launcher_rig.h"

namespace orvo {
namespace {

using Words = std::vector<std::string>;

TEST(TeXEditCall, PutsTheFileAndLineIntoTheTemplatesWords) {
    struct Case {
        const char* teXEdit;
        std::string file;
        int line;
        Words argv;
    };
    // "/d/%d%s.tex" shows that the filled file is not scanned again. The shell characters pass as
    // they are, since no shell is involved, and "%%s" keeps one "%".
    const Case cases[] = {
        {"emacsclient --alternate-editor=emacs +%d \"%s\"", "/doc/a b.tex", 7,
         {"emacsclient", "--alternate-editor=emacs", "+7", "/doc/a b.tex"}},
        {"emacsclient +%d %s", "/doc/a b.tex", 7, {"emacsclient", "+7", "/doc/a b.tex"}},
        {"code --goto \"%s:%d\"", "/doc/a b.tex", 12, {"code", "--goto", "/doc/a b.tex:12"}},
        {"kate --line %d \"%s\"", "/doc/x.tex", 1, {"kate", "--line", "1", "/doc/x.tex"}},
        {"\"/opt/my editor/ed\" -l%d %s", "/d/x.tex", 3, {"/opt/my editor/ed", "-l3", "/d/x.tex"}},
        {"ed %s %d", "/d/%d%s.tex", 5, {"ed", "/d/%d%s.tex", "5"}},
        {"ed %s", "/d/x\"y$(touch z);`w` & '.tex", 5, {"ed", "/d/x\"y$(touch z);`w` & '.tex"}},
        {"ed 100% %x %%s %", "/f", 2, {"ed", "100%", "%x", "%/f", "%"}},
        {"ed &main %s", "/f", 2, {"ed", "&main", "/f"}},
        {"ed", "/f", 2, {"ed"}},
        {"", "/f", 2, {}},
        {"   ", "/f", 2, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(teXEditArguments(c.teXEdit, c.file, c.line), c.argv) << c.teXEdit;
}

// The list of a compile's errors opens its entries this way: the file stays
// one word through the start, and a template without words starts nothing.
TEST(TeXEditCall, OpensAFileAtALineThroughTheDirectStart) {
    test::LauncherRig rig;
    // A file with blanks, quotes and "$(x)" must come back as one argument after the join and
    // split.
    openAtLine("editor +%d \"%s\"", rig.launcher, "/my docs/a \"b\" $(x).tex", 7);
    ASSERT_EQ(rig.processes.starts.size(), 1u);
    EXPECT_EQ(rig.processes.starts[0].argv, (Words {"editor", "+7", "/my docs/a \"b\" $(x).tex"}));
    EXPECT_TRUE(rig.processes.starts[0].detached);
    // A blank template adds no start, so the count stays at one.
    openAtLine("  ", rig.launcher, "/a.tex", 1);
    EXPECT_EQ(rig.processes.starts.size(), 1u);
}

}  // namespace
}  // namespace orvo
