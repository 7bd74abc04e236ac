/*
 * Tests the own-tree helpers against an in-memory file system and the shipped OWNTREE.LST. They
 * cover folder-list filtering, finding the list in any case, merging an earlier texmf.cnf, the
 * kpathsea path check, the results of writing texmf.cnf, and copying the samples.
 */
#include "setup/own_tex_tree.h"

#include <gtest/gtest.h>

#include "core/text.h"
#include "platform/fake/fake_file_system.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

using Lines = std::vector<std::string>;

// The cases cover blanks and backslashes, lines that are blank or only "\r", leading slashes, and
// ".." parts. Any line with a ".." part is dropped, while "a..b/c" stays because its ".." is
// inside a name.
TEST(OwnTreeFoldersTest, ListedFoldersStayBelowTheOwnFolder) {
    struct Case {
        Lines lines;
        Lines folders;
    };
    const Case cases[] = {
        {{"texmf/tex/latex", "  texmf/doc  ", "texmf\\bibtex\\bib"},
         {"texmf/tex/latex", "texmf/doc", "texmf/bibtex/bib"}},
        {{"", "   ", "\r"}, {}},
        {{"/texmf/web2c", "//x"}, {"texmf/web2c", "x"}},
        {{"../outside", "texmf/../../x", "a/..", "a..b/c"}, {"a..b/c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ownTreeFolders(c.lines), c.folders) << ::testing::PrintToString(c.lines);
}

// The shipped list must give exactly these seven folders below texmf/, in this order.
TEST(OwnTreeFoldersTest, TheShippedListIsThePersonalTdsTree) {
    EXPECT_EQ(ownTreeFolders(shippedLines("OWNTREE.LST")),
              (Lines {"texmf/tex/latex", "texmf/bibtex/bib", "texmf/bibtex/bst", "texmf/fonts/source", "texmf/metapost",
                      "texmf/doc", "texmf/web2c"}));
}

// The list is stored under a lowercase name and still found. Its "../escape" line is dropped, so
// nothing appears above the own folder. With no list at all nothing is made, not even the own
// folder.
TEST(OwnTreeFoldersTest, TheListIsFoundInAnyCaseAndAMissingListSkipsTheStep) {
    FakeFileSystem files;
    files.addFile("/opt/orvo/owntree.lst", "texmf/tex/latex\n../escape\n");
    createOwnTreeFolders("/home/u/my tex/", "/opt/orvo/", files);
    EXPECT_TRUE(files.directoryExists("/home/u/my tex/texmf/tex/latex"));
    EXPECT_FALSE(files.directoryExists("/home/u/escape"));
    FakeFileSystem empty;
    createOwnTreeFolders("/home/u/texfiles/", "/opt/orvo/", empty);
    EXPECT_FALSE(empty.directoryExists("/home/u/texfiles"));
}

// The header is expected only when there is no earlier content (see the expected text below). In
// "other names that start alike", neither TEXMFHOMEX nor the commented TEXMFHOME counts as an
// assignment, so both settings are appended after the last line, which gains a newline.
TEST(LocalTexmfCnfTest, TheOwnTreeIsTheHomeTreeAndEverythingElseStays) {
    struct Case {
        const char* name;
        const char* existing;
        const char* written;
    };
    const std::string header =
        "% The own TeX tree of Orvo, written by its first run. What is not set\n"
        "% here keeps the value of the distribution's texmf.cnf, read after this one.\n";
    const Case cases[] = {
        {"new", "", "TEXMFHOME = /h/t/texmf\nVARTEXFONTS = /h/t/texmf/fonts\n"},
        {"an earlier one keeps its own lines",
         "% mine\nmain_memory = 5000000\nTEXMFHOME = /old\n  VARTEXFONTS=/var/tmp/texfonts\n",
         "% mine\nmain_memory = 5000000\nTEXMFHOME = /h/t/texmf\nVARTEXFONTS = /h/t/texmf/fonts\n"},
        {"a second assignment becomes a comment", "TEXMFHOME = /a\nTEXMFHOME=/b\n",
         "TEXMFHOME = /h/t/texmf\n% TEXMFHOME=/b\nVARTEXFONTS = /h/t/texmf/fonts\n"},
        {"other names that start alike stay", "TEXMFHOMEX = 1\n% TEXMFHOME = /c\nno newline at the end",
         "TEXMFHOMEX = 1\n% TEXMFHOME = /c\nno newline at the end\nTEXMFHOME = /h/t/texmf\n"
         "VARTEXFONTS = /h/t/texmf/fonts\n"},
    };
    for (const Case& c : cases) {
        // An empty `existing` is the only case that gets the header.
        std::string expected = std::string(*c.existing ? "" : header) + c.written;
        EXPECT_EQ(localTexmfCnf(c.existing, "/h/t/texmf"), expected) << c.name;
    }
}

// Spaces, quotes and commas pass. Each case that fails carries one separator, variable mark,
// brace, comment mark, backslash, "!!" or newline. The empty path fails too.
TEST(LocalTexmfCnfTest, TheTreeIsNamedWithSlashesKpathseaReads) {
    EXPECT_EQ(ownTexmfTree("/home/u/texfiles/"), "/home/u/texfiles/texmf");
    EXPECT_EQ(ownTexmfTree("/home/u//texfiles"), "/home/u/texfiles/texmf");
    struct Case {
        const char* path;
        bool readable;
    };
    const Case cases[] = {
        {"/home/u/my tex/texmf", true}, {"/home/u/it's \"mine\"/texmf", true}, {"/home/u/a,b/texmf", true},
        {"/home/u/a:b/texmf", false},   {"/home/u/a;b/texmf", false},          {"/home/u/$HOME/texmf", false},
        {"/home/u/{a}/texmf", false},   {"/home/u/100%/texmf", false},         {"/home/u/a\\b/texmf", false},
        {"/home/u/!!/texmf", false},    {"/home/u/a\nb/texmf", false},         {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(kpathseaReadsPathAsWritten(c.path), c.readable) << c.path;
}

// "a folder kpathsea cannot name" fails before any file is touched. In the ReadFailed case the
// earlier "mine\n" must stay byte for byte. failWrites makes the replace fail, which stands in for
// a full disk.
TEST(LocalTexmfCnfTest, WritingReportsWhatStoppedIt) {
    struct Case {
        const char* name;
        const char* own;
        bool unreadableEarlier;
        bool failWrites;
        TexmfCnfResult result;
    };
    const Case cases[] = {
        {"written", "/home/u/my tex/", false, false, TexmfCnfResult::Written},
        {"a folder kpathsea cannot name", "/home/u/a:b/", false, false, TexmfCnfResult::UnreadablePath},
        {"an earlier file that cannot be read stays", "/home/u/t/", true, false, TexmfCnfResult::ReadFailed},
        {"a full disk", "/home/u/t/", false, true, TexmfCnfResult::WriteFailed},
    };
    for (const Case& c : cases) {
        FakeFileSystem files;
        const std::string path = std::string(c.own) + "texmf/web2c/texmf.cnf";
        if (c.unreadableEarlier) {
            files.addFile(path, "mine\n");
            files.unreadable[path] = FileError {FileError::Kind::System, EACCES};
        }
        files.failWrites = c.failWrites;
        EXPECT_EQ(writeLocalTexmfCnf(c.own, files).result, c.result) << c.name;
        if (c.result == TexmfCnfResult::Written) {
            EXPECT_NE(files.readFile(path).value_or("").find("TEXMFHOME = /home/u/my tex/texmf\n"), std::string::npos);
        }
        if (c.unreadableEarlier) {
            EXPECT_EQ(files.files[path], "mine\n") << c.name;
        }
    }
}

// The link to /etc is not followed, so no "linked" folder appears. The "letters" subfolder is
// created only to hold its copied file. The user's edited mine.tex keeps its text over the shipped
// one.
TEST(CopySamplesTest, TheTreeIsCopiedAndTheUsersFilesStay) {
    FakeFileSystem files;
    files.addFile("/opt/orvo/samples/latexsample.tex", "sample");
    files.addFile("/opt/orvo/samples/letters/letter.tex", "letter");
    files.addFile("/opt/orvo/samples/mine.tex", "shipped");
    files.addFile("/home/u/texfiles/mine.tex", "edited");
    files.addLink("/opt/orvo/samples/linked", "/etc");
    copySamples("/opt/orvo/samples/", "/home/u/texfiles/", files);
    EXPECT_EQ(files.readFile("/home/u/texfiles/latexsample.tex"), "sample");
    EXPECT_EQ(files.readFile("/home/u/texfiles/letters/letter.tex"), "letter");
    EXPECT_EQ(files.readFile("/home/u/texfiles/mine.tex"), "edited");
    EXPECT_FALSE(files.directoryExists("/home/u/texfiles/linked"));
}

}  // namespace
}  // namespace orvo
