/*
 * Checks utilityIconOf against a table of values and the icon each should get, covering every
 * keyword, commands, targets the desktop opens, and blank values.
 */
#include "actions/utility_icons.h"

#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

// One row of the table: the value as typed and its expected icon.
struct IconCase {
    const char* value;
    UtilityIcon icon;
};

TEST(UtilityIconsTest, EachEntryOfTheShippedKindsGetsThePictureOfWhatItDoes) {
    // Trailing blanks, case differences and empty values are listed on purpose: "&Bibtex" is no
    // keyword, and "" and "   " trim to nothing, which falls through to Document.
    const IconCase cases[] = {
        {"&bibtex", UtilityIcon::Bibliography},
        {"&makeindex", UtilityIcon::Index},
        {"&metafont", UtilityIcon::Font},
        {"&metapost", UtilityIcon::Drawing},
        {"&graph", UtilityIcon::Drawing},
        {"&makeformat", UtilityIcon::Format},
        {"&conversiontools", UtilityIcon::Conversion},
        {"&cleanup", UtilityIcon::Cleanup},
        {"&project", UtilityIcon::Outline},
        {"&run", UtilityIcon::Run},
        {"&mandoc", UtilityIcon::Documentation},
        {"&helpdoc", UtilityIcon::Documentation},
        {"&advanced", UtilityIcon::Settings},
        // Commands: a program of the distribution, a script, a program on PATH.
        {"&WEB2CBIN/dvipdfmx -o &mainpath&mainfile.pdf &mainpath&mainfile.dvi", UtilityIcon::Run},
        {"&WEB2CBIN/mktexlsr", UtilityIcon::Run},
        {"MAKEIDX.BTM -s &mainfile", UtilityIcon::Run},
        {"prog.exe -f&main", UtilityIcon::Run},
        {"texdoc", UtilityIcon::Run},
        // What the desktop opens.
        {"https://ctan.org/", UtilityIcon::Address},
        {"mailto:someone@example.org", UtilityIcon::Address},
        {"xdg-open https://texfaq.org/", UtilityIcon::Address},
        {"xdg-open &mainpath", UtilityIcon::Folder},
        {"xdg-open &MainPath ", UtilityIcon::Folder},
        {"/usr/share/doc/", UtilityIcon::Folder},
        {"xdg-open &mainpath&mainfile.pdf", UtilityIcon::Document},
        {"README.HTM", UtilityIcon::Document},
        {"/usr/share/doc/texlive-doc/guide.pdf", UtilityIcon::Document},
        // A keyword differing in case is a command, and so is an empty value.
        {"&Bibtex", UtilityIcon::Run},
        {"", UtilityIcon::Document},
        {"   ", UtilityIcon::Document},
    };
    for (const IconCase& c : cases) {
        // Names the value in any failure report, since all rows run inside one test.
        SCOPED_TRACE(std::string("value: '") + c.value + "'");
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
        EXPECT_EQ(utilityIconOf(c.value), c.icon);
    }
}

}  // namespace
}  // namespace orvo
