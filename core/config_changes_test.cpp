/*
 * Checks changedKeys on pairs of INI texts: unchanged and reformatted text, changed, added and
 * removed keys, the order of the result, and lines that hold no key.
 */
#include "core/config_changes.h"

#include <gtest/gtest.h>

#include "core/ini_document.h"

namespace orvo {
namespace {

using Names = std::vector<std::string>;

TEST(ConfigChangesTest, NamesEveryKeyThatDiffersAppearsOrGoes) {
    struct Case {
        const char* what;
        const char* before;
        const char* after;
        Names changed;
    } cases[] = {
        {"same text", "[A]\nx=1\n", "[A]\nx=1\n", {}},
        {"blanks and quotes are no change", "[A]\nx=1\n", "[a]\nX = \"1\"\n", {}},
        {"a value", "[A]\nx=1\ny=2\n", "[A]\nx=1\ny=3\n", {"A/y"}},
        {"a key added", "[A]\nx=1\n", "[A]\nx=1\nz=\n", {"A/z"}},
        {"a key gone", "[A]\nx=1\n[B]\nq=1\n", "[A]\nx=1\n", {"B/q"}},
        {"in the order of the new file", "[A]\nx=1\ny=1\n", "[A]\ny=2\nx=2\n", {"A/y", "A/x"}},
        {"comments and stray lines", "[A]\n;c\nx=1\n", "[A]\nx=1\nno key here\n", {}},
    };
    // The second case asserts that the case of section and key, blanks around the equals sign and
    // quotes around the value all compare as equal.
    for (const Case& c : cases) {
        EXPECT_EQ(changedKeys(IniDocument(c.before), IniDocument(c.after)), c.changed) << c.what;
    }
}

}  // namespace
}  // namespace orvo
