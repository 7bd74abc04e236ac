// The paper sizes of the chosen printer and the magnification steps: the
// files found, read in pairs or lines, and the fallbacks of missing or
// damaged files.
#include "core/printer_lists.h"

#include <gtest/gtest.h>

#include "core/workbench.h"
#include "platform/fake/fake_file_system.h"

namespace orvo {
namespace {

// The Printer entry's program name is "dvilj4", so the printer's own files are sought as dvilj4
// plus an extension in /opt/orvo/.
class PrinterListsTest : public ::testing::Test {
protected:
    PrinterListsTest() {
        w.OrvoSelectionsOptionsDir = "/opt/orvo/";
        w.Printer = "&4DOS dvilj4.BTM";
    }
    Workbench w;
    FakeFileSystem files;
};

// Each size is shown as "name=option" so whole lists compare as strings; a lone "=" is the empty
// entry.
std::vector<std::string> names(const std::vector<PaperSize>& sizes) {
    std::vector<std::string> out;
    for (const PaperSize& size : sizes) out.push_back(size.name + "=" + size.option);
    return out;
}

TEST_F(PrinterListsTest, PaperFilesAreReadInTrimmedPairs) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> sizes;
    };
    const Case cases[] = {
        {"pairs", "A4\n-t a4\nA5\n-t a5\n", {"A4=-t a4", "A5=-t a5"}},
        {"blanks around both lines go", "  A4  \r\n  -t a4 \r\n", {"A4=-t a4"}},
        {"a last name without option", "A4\n-t a4\nPrinter default", {"A4=-t a4", "Printer default="}},
        {"an empty file gives one empty entry", "", {"="}},
    };
    for (const Case& c : cases) {
        files.addFile("/opt/orvo/DVILJ4.PAP", c.text);
        EXPECT_EQ(names(readPaperSizes(w, files)), c.sizes) << c.name;
    }
}

TEST_F(PrinterListsTest, ADamagedPaperFileStillGivesItsPairs) {
    // Nine bytes including a NUL and bytes outside plain text. The two newlines still split them
    // into a size with option "-x" and a last name without an option.
    files.addFile("/opt/orvo/DVILJ4.PAP", std::string("A\0\x01\xff\n-x\n\xc3", 9));
    std::vector<PaperSize> sizes = readPaperSizes(w, files);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0].option, "-x");
    EXPECT_EQ(sizes[1].option, "");
}

// At first only DVIPS.PAP exists, so the fallback is used. Once a lower-case dvilj4.pap is added,
// the lookup, which ignores case, prefers it.
TEST_F(PrinterListsTest, ThePrintersOwnPaperFileElseDvips) {
    files.addFile("/opt/orvo/DVIPS.PAP", "A4\n-t a4\n");
    EXPECT_EQ(paperFilePath(w, files), "/opt/orvo/DVIPS.PAP");
    EXPECT_EQ(names(readPaperSizes(w, files)), std::vector<std::string>({"A4=-t a4"}));
    files.addFile("/opt/orvo/dvilj4.pap", "A4\n-s26\n");
    EXPECT_EQ(paperFilePath(w, files), "/opt/orvo/dvilj4.pap");
    EXPECT_EQ(names(readPaperSizes(w, files)), std::vector<std::string>({"A4=-s26"}));
}

TEST_F(PrinterListsTest, MissingFilesGiveASingleEmptyEntry) {
    EXPECT_EQ(names(readPaperSizes(w, files)), std::vector<std::string>({"="}));
    EXPECT_EQ(readMagnifications(w, files), std::vector<std::string>({""}));
    // A folder where the file should be is no file either.
    files.addDirectory("/opt/orvo/MAGSTEPS.LST/");
    EXPECT_EQ(readMagnifications(w, files), std::vector<std::string>({""}));
}

TEST_F(PrinterListsTest, MagnificationsAreTrimmedLinesAsTheyStand) {
    // The blank middle line stays as an empty step; the final newline adds none.
    files.addFile("/opt/orvo/magsteps.lst", " 1000 \r\n1200\n\n0.5\n");
    EXPECT_EQ(readMagnifications(w, files), std::vector<std::string>({"1000", "1200", "", "0.5"}));
}

TEST_F(PrinterListsTest, TheCurrentPaperIsTheLastWhoseOptionTheTextHolds) {
    // Both of the first two options occur in the first text, and the later one wins. The empty
    // option of "Default" never matches.
    const std::vector<PaperSize> sizes {{"A4", "-t a4"}, {"A4 wide", "-t a4 -t landscape"}, {"Default", ""}};
    EXPECT_EQ(paperOptionIn(sizes, "-x 1 -t a4 -t landscape"), "-t a4 -t landscape");
    EXPECT_EQ(paperOptionIn(sizes, "-t a4"), "-t a4");
    EXPECT_EQ(paperOptionIn(sizes, "-x 1"), "");
}

}  // namespace
}  // namespace orvo
