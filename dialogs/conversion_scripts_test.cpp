// The conversions offered: what a script's first line describes, where its
// marker counts, and which files of the CONVERT folder are scripts.
#include "dialogs/conversion_scripts.h"

#include <gtest/gtest.h>

#include "core/workbench.h"
#include "platform/fake/fake_file_system.h"

namespace orvo {
namespace {

TEST(ConversionDescription, TheFirstLineWithoutItsFirstCharacterTrimmed) {
    struct Case {
        const char* text;
        const char* description;
    };
    for (const Case& c : std::vector<Case> {
             {": TeX to HTML with pandoc\nrest", "TeX to HTML with pandoc"},
             {":TeX to RTF\r\n:NOREDIR\r\n", "TeX to RTF"},
             {"#  padded \t\n", "padded"},
             {":", ""},  // a single character describes nothing
             {":\nsecond line", ""},
             {"", ""},
             {"\xC3\xA9 accented mark", "accented mark"},          // the whole first character goes
             {"\xEF\xBB\xBF: after a byte-order mark", "after a byte-order mark"},
             {": Gr\xFC\xDF" "e", "Gr\xC3\xBC\xC3\x9F" "e"},      // a Windows-1252 line, read as such
             {": tab\there\x01", "tab here"},                      // fit for a list
         }) {
        // The charset name matters only for bytes that are not UTF-8, which are read in its code
        // page.
        EXPECT_EQ(conversionDescription(c.text, "WESTERN"), c.description) << c.text;
    }
}

TEST(ConversionDescription, ALongLineIsCut) {
    // One byte of mark, then 1000 bytes cut to the 200-byte limit.
    EXPECT_EQ(conversionDescription(":" + std::string(1000, 'x'), "WESTERN").size(), 200u);
}

TEST(ConversionNoRedir, TheMarkerCountsInTheFirstTwoLinesInAnyCase) {
    struct Case {
        const char* text;
        bool noRedir;
    };
    for (const Case& c : std::vector<Case> {
             {":TeX to HTML :NOREDIR\n", true},
             {":TeX to HTML\n# :noredir\n", true},
             {":TeX to HTML\r\n# :NoRedir\r\n", true},
             {":TeX to HTML\nsecond\n:NOREDIR\n", false},  // the third line is the script's own
             {":TeX to HTML\nNOREDIR\n", false},          // the colon belongs to the marker
             {":TeX to HTML\n# &NOREDIR", false},
             {"", false},
         }) {
        EXPECT_EQ(conversionWantsNoRedir(c.text), c.noRedir) << c.text;
    }
}

// Besides the two scripts, the folder holds a .BAT, a text file, a bare extension, a folder named
// like a script, and a script outside CONVERT; none of these may be listed while the extension is
// BTM.
TEST(ConversionScripts, TheFilesWithTheBatchExtensionSortedByName) {
    FakeFileSystem files;
    files.addFile("/btm/CONVERT/TEX2RTF.BTM", ": TeX to RTF\n");
    files.addFile("/btm/CONVERT/dvi2pdf.btm", ": DVI to PDF\n");
    files.addFile("/btm/CONVERT/TEX2RTF.BAT", ": TeX to RTF\n");
    files.addFile("/btm/CONVERT/README.TXT", ": not a script\n");
    files.addFile("/btm/CONVERT/.BTM", ": only an extension\n");
    files.addFile("/btm/CONVERT/OLD.BTM/INNER.BTM", ": in a folder\n");
    files.addFile("/btm/CONVERT/LOCKED.BTM", ": locked\n");
    // Reading LOCKED.BTM fails, but it still has the extension, so it stays in the list.
    files.unreadable["/btm/CONVERT/LOCKED.BTM"] = FileError {FileError::Kind::System, 13};
    files.addFile("/btm/COMPILER.BTM", ": not a conversion\n");
    Workbench w;
    w.OrvoBTMDir = "/btm/";
    w.batchExtension = "BTM";

    std::vector<ConversionScript> scripts = conversionScripts(w, files);
    // Sorted by bytes, the upper-case names precede dvi2pdf.btm, and the extension matched
    // whatever its case.
    ASSERT_EQ(scripts.size(), 3u);
    EXPECT_EQ(scripts[0].path, "/btm/CONVERT/LOCKED.BTM");
    EXPECT_EQ(scripts[0].description, "") << "a script that cannot be read describes nothing";
    EXPECT_EQ(scripts[1].path, "/btm/CONVERT/TEX2RTF.BTM");
    EXPECT_EQ(scripts[1].description, "TeX to RTF");
    EXPECT_EQ(scripts[2].path, "/btm/CONVERT/dvi2pdf.btm");
    EXPECT_FALSE(scriptWantsNoRedir(files, scripts[0].path)) << "no marker in what cannot be read";

    // The extension is taken from the workbench at each call, so switching it lists only the .BAT.
    w.batchExtension = "BAT";
    scripts = conversionScripts(w, files);
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0].path, "/btm/CONVERT/TEX2RTF.BAT");

    w.OrvoBTMDir = "/elsewhere/";
    // A batch folder without a CONVERT subfolder gives an empty list, not an error.
    EXPECT_TRUE(conversionScripts(w, files).empty());
}

}  // namespace
}  // namespace orvo
