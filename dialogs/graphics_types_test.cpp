// The picture types of graphtyp.lst: the values a type line gives, the
// choosers' filter, and which type a file name is of.
#include "dialogs/graphics_types.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_file_system.h"

namespace orvo {
namespace {

// Each case runs one type line through all five derivations. The blanks, the inner dash, the line
// without a dash and the empty line check where trimming and the first-dash cut apply.
TEST(GraphicsTypeLine, DerivedValues) {
    struct Case {
        const char* line;
        const char* part;
        const char* first;
        const char* prefix;
        const char* pattern;
        const char* pair;
    };
    // The line without a dash is its own format part and first format, but its prefix is empty and
    // its pair has nothing after the label's blank.
    for (const Case& c : std::vector<Case> {
             {"EPS/EPSF - Encapsulated PostScript", "EPS/EPSF", "EPS", "EPS:", "*.EPS;*.EPSF",
              "(*.EPS;*.EPSF) Encapsulated PostScript|*.EPS;*.EPSF"},
             {"png - Portable Network Graphics", "png", "png", "png:", "*.png",
              "(*.png) Portable Network Graphics|*.png"},
             {" TIF / TIFF -  Tagged - Image ", "TIF / TIFF", "TIF", "TIF:", "*.TIF;*.TIFF",
              "(*.TIF;*.TIFF) Tagged - Image|*.TIF;*.TIFF"},
             {"(by extension)", "(by extension)", "(by extension)", "", "*.(by extension)",
              "(*.(by extension)) |*.(by extension)"},
             {"", "", "", "", "", "() |"},
         }) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(formatPart(c.line), c.part);
        EXPECT_EQ(firstFormat(c.line), c.first);
        EXPECT_EQ(formatPrefix(c.line), c.prefix);
        EXPECT_EQ(filterPattern(c.line), c.pattern);
        EXPECT_EQ(filterPair(c.line), c.pair);
    }
}

// Seven lines: three full pairs and a last JPG line with no viewer line. "ANY" is the fallback at
// position 0.
std::vector<GraphicsType> typeList() {
    return graphicsTypesFromLines({"ANY", "", "EPS/EPSF - Encapsulated PostScript", "  gv  ",
                                   "PNG - Portable Network Graphics", "", "JPG/JPEG - JPEG picture"});
}

TEST(GraphicsTypeList, PairsOfTrimmedLinesTheLastViewerMayBeMissing) {
    std::vector<GraphicsType> types = typeList();
    // Four types from seven lines, because the odd last line still counts.
    ASSERT_EQ(types.size(), 4u);
    EXPECT_EQ(types[1].line, "EPS/EPSF - Encapsulated PostScript");
    EXPECT_EQ(types[1].viewer, "gv");
    EXPECT_EQ(types[3].viewer, "");
    // The filter begins with the given all-files text and leaves out ANY, so its entries 1 to 3
    // belong to types 1 to 3.
    EXPECT_EQ(graphicsChooserFilter(types, "Alle Dateien"),
              "Alle Dateien (*.*)|*.*|(*.EPS;*.EPSF) Encapsulated PostScript|*.EPS;*.EPSF|"
              "(*.PNG) Portable Network Graphics|*.PNG|(*.JPG;*.JPEG) JPEG picture|*.JPG;*.JPEG");
}

TEST(GraphicsTypeList, DetectionByExtension) {
    std::vector<GraphicsType> types = typeList();
    struct Case {
        const char* name;
        std::size_t type;
    };
    for (const Case& c : std::vector<Case> {
             {"/pic/A.EPS", 1},
             {"/pic/a.eps", 1},
             {"/pic/X.EPSF", 1},  // no format part is EPSF: a format name begins with it
             {"/pic/a.png", 2},
             {"/pic/a.jpeg", 3},
             {"/pic/a.jp", 3},     // begins a format name
             {"/pic/a.peg", 0},    // inside one only
             {"/pic/a.any", 0},    // type 0 never matches
             {"/pic/a.xyz", 0},
             {"/pic/README", 0},   // no extension
             {"/pic/a.", 0},
             {"/my.pics/a", 0},    // the folder's dot is no extension
             {"/pic/a.png;/pic/b.eps", 2},  // the first of several
             {"", 0},
         }) {
        // The cases cover both passes (an exact format part, and a format name the extension
        // begins) and every way a name falls back to 0.
        EXPECT_EQ(detectGraphicsType(types, c.name), c.type) << c.name;
    }
}

TEST(GraphicsTypeList, AMissingOrEmptyFileGivesNone) {
    FakeFileSystem files;
    // The file exists but is empty, so it gives nullopt just as the missing file does.
    files.addFile("/orvo/graphtyp.lst", "");
    EXPECT_FALSE(readGraphicsTypes(files, "/orvo/graphtyp.lst", "WESTERN"));
    EXPECT_FALSE(readGraphicsTypes(files, "/orvo/none.lst", "WESTERN"));
    // CRLF line ends and the empty viewer line after ALL still give two types, the second with its
    // viewer.
    files.addFile("/orvo/one.lst", "ALL\r\n\r\nPNG - pictures\r\ndisplay\r\n");
    std::optional<std::vector<GraphicsType>> types = readGraphicsTypes(files, "/orvo/one.lst", "WESTERN");
    ASSERT_TRUE(types);
    ASSERT_EQ(types->size(), 2u);
    EXPECT_EQ((*types)[1].viewer, "display");
}

}  // namespace
}  // namespace orvo
