/*
 * Checks the language-file lookups against a FakeFileSystem holding only the paths each case
 * lists, with a fresh fake and workbench for every case. The tables pin the search order: for the
 * format list, the user list folder's own language comes first, then the list folder's own, then
 * the user's US, then the list folder's US; for the spelling list, the spell checker folder comes
 * first. Names match in any case, and a list found nowhere still resolves to the list folder's US
 * path.
 */
#include "core/language_files.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_file_system.h"

namespace orvo {
namespace {

// Both the list folder and the help root; with its trailing slash, each expected path is this text
// followed by the file name.
constexpr const char* kList = "/opt/orvo/";
constexpr const char* kSpell = "/opt/orvo/spell/";

Workbench workbenchWithFolders() {
    Workbench w;
    w.OrvoSelectionsOptionsDir = kList;
    w.UserSpellDirectory = kSpell;
    w.OrvoBTMDir = kList;
    return w;
}

TEST(LanguageFiles, EachListFallsBackToUsOnItsOwn) {
    FakeFileSystem fs;
    // German has formats (in lower case), printers and utilities; viewers exist only as US, and
    // destinations and BibTeX editors exist in neither language.
    for (const char* name : {"US_FRM.LST", "US_VIEW.LST", "de_frm.lst", "DE_PRN.LST", "US_PROJ.LST", "DE_UTILS.LST"})
        fs.addFile(std::string(kList) + name);
    Workbench w = workbenchWithFolders();
    LanguageFiles files;
    files.projects = "kept";
    resolveLanguageFiles(fs, w, "DE", false, files);
    EXPECT_EQ(files.formats, "/opt/orvo/de_frm.lst") << "found without regard to case";
    EXPECT_EQ(files.viewers, "/opt/orvo/US_VIEW.LST");
    EXPECT_EQ(files.printers, "/opt/orvo/DE_PRN.LST");
    EXPECT_EQ(files.utilities, "/opt/orvo/DE_UTILS.LST");
    EXPECT_EQ(files.destinations, "/opt/orvo/US_PRD.LST") << "kept though missing";
    EXPECT_EQ(files.bibTeXEditors, "/opt/orvo/US_BIBED.LST");
    EXPECT_EQ(files.projects, "kept") << "projects only at start-up";
    // No DE_PROJ.LST is present, so the second call, now resolving projects, falls back to the US
    // project list.
    resolveLanguageFiles(fs, w, "DE", true, files);
    EXPECT_EQ(files.projects, "/opt/orvo/US_PROJ.LST");
}

TEST(LanguageFiles, UserListFolderIsReadBeforeTheListFolder) {
    struct Case {
        const char* name;
        std::vector<std::string> present;
        const char* expected;
    };
    // The second case shows that language outranks folder: the list folder's DE file beats the
    // user folder's US file, while within one language the user folder comes first.
    const Case cases[] = {
        {"user's own language first", {"/u/lists/DE_FRM.LST", "/opt/orvo/DE_FRM.LST"}, "/u/lists/DE_FRM.LST"},
        {"list folder's own language before the user's US",
         {"/u/lists/US_FRM.LST", "/opt/orvo/DE_FRM.LST"}, "/opt/orvo/DE_FRM.LST"},
        {"user's US before the list folder's US", {"/u/lists/US_FRM.LST", "/opt/orvo/US_FRM.LST"},
         "/u/lists/US_FRM.LST"},
        {"any case in the user folder", {"/u/lists/de_frm.lst", "/opt/orvo/DE_FRM.LST"}, "/u/lists/de_frm.lst"},
        {"none in the user folder", {"/opt/orvo/US_FRM.LST"}, "/opt/orvo/US_FRM.LST"},
    };
    for (const Case& c : cases) {
        FakeFileSystem fs;
        for (const std::string& path : c.present) fs.addFile(path);
        Workbench w = workbenchWithFolders();
        w.userListDir = "/u/lists/";
        LanguageFiles files;
        resolveLanguageFiles(fs, w, "DE", false, files);
        EXPECT_EQ(files.formats, c.expected) << c.name;
    }
}

TEST(LanguageFiles, SpellingListOfTheSpellCheckerFolderWins) {
    struct Case {
        const char* name;
        std::vector<std::string> present;
        const char* expected;
    };
    // The spell checker folder wins over the list folder's German list even when it has only its
    // US file; the list folder counts only when the spell checker folder has neither, and with
    // nothing present its US path is still returned.
    const Case cases[] = {
        {"all four", {"/opt/orvo/spell/DE_SPELL.LST", "/opt/orvo/spell/US_SPELL.LST", "/opt/orvo/DE_SPELL.LST", "/opt/orvo/US_SPELL.LST"},
         "/opt/orvo/spell/DE_SPELL.LST"},
        {"spell folder's US before the list folder's own",
         {"/opt/orvo/spell/US_SPELL.LST", "/opt/orvo/DE_SPELL.LST"}, "/opt/orvo/spell/US_SPELL.LST"},
        {"list folder's own", {"/opt/orvo/DE_SPELL.LST", "/opt/orvo/US_SPELL.LST"}, "/opt/orvo/DE_SPELL.LST"},
        {"list folder's US", {"/opt/orvo/US_SPELL.LST"}, "/opt/orvo/US_SPELL.LST"},
        {"none", {}, "/opt/orvo/US_SPELL.LST"},
    };
    for (const Case& c : cases) {
        FakeFileSystem fs;
        for (const std::string& path : c.present) fs.addFile(path);
        Workbench w = workbenchWithFolders();
        LanguageFiles files;
        resolveLanguageFiles(fs, w, "DE", false, files);
        EXPECT_EQ(files.spelling, c.expected) << c.name;
    }
    // With code US, the language's own file and the fallback are one file in each folder, so only
    // the folder order decides here.
    FakeFileSystem fs;
    fs.addFile("/opt/orvo/spell/US_SPELL.LST");
    fs.addFile("/opt/orvo/US_SPELL.LST");
    LanguageFiles files;
    resolveLanguageFiles(fs, workbenchWithFolders(), "US", false, files);
    EXPECT_EQ(files.spelling, "/opt/orvo/spell/US_SPELL.LST") << "even for US";
}

TEST(LanguageFiles, HelpFilesOfTheLanguageOrUs) {
    struct Case {
        const char* name;
        std::vector<std::string> present;
        const char* code;
        const char* helpFile;
        const char* topicList;
    };
    // Topic lists lie under HELP/<code>/ORVO5 of the help root, while the compiled help files sit
    // in the root itself as <code>_ORVO.CHM.
    const std::string de = "/opt/orvo/HELP/DE/ORVO5/ORVO5.LST";
    const std::string us = "/opt/orvo/HELP/US/ORVO5/ORVO5.LST";
    // The help file is the language's own compiled help only when that exists, otherwise the US
    // one even if missing; the topic list is the language's own when its compiled help or its list
    // exists, otherwise the US list.
    const Case cases[] = {
        {"pages of its own, no compiled help", {de, us}, "DE", "/opt/orvo/US_ORVO.CHM", de.c_str()},
        {"nothing of its own", {de, us}, "FR", "/opt/orvo/US_ORVO.CHM", us.c_str()},
        {"compiled help of its own takes its list, even a missing one", {"/opt/orvo/DE_ORVO.CHM", us}, "DE",
         "/opt/orvo/DE_ORVO.CHM", de.c_str()},
        {"both of its own", {"/opt/orvo/DE_ORVO.CHM", de}, "DE", "/opt/orvo/DE_ORVO.CHM", de.c_str()},
        {"names in another case", {"/opt/orvo/HELP/DE/ORVO5/orvo5.lst"}, "DE", "/opt/orvo/US_ORVO.CHM",
         "/opt/orvo/HELP/DE/ORVO5/orvo5.lst"},
        {"no help at all", {}, "DE", "/opt/orvo/US_ORVO.CHM", us.c_str()},
    };
    for (const Case& c : cases) {
        FakeFileSystem fs;
        for (const std::string& path : c.present) fs.addFile(path);
        HelpFiles help = chooseHelpFiles(fs, kList, c.code);
        EXPECT_EQ(help.helpFile, c.helpFile) << c.name;
        EXPECT_EQ(help.topicList, c.topicList) << c.name;
    }
}

TEST(LanguageChoice, OffersEveryReadableUiStringFile) {
    FakeFileSystem fs;
    // Blanks around "+" are dropped and a header without "+" is all charset; US_FRM.LST is no
    // UI-string file and OLD.SCR is a folder, so four entries remain, upper-cased and sorted: DE,
    // PL, US, XX.
    fs.addFile("/opt/orvo/US.SCR", "English (US)+WESTERN\nx\n");
    fs.addFile("/opt/orvo/de.scr", "Deutsch+WESTERN\n");
    fs.addFile("/opt/orvo/PL.Scr", "Polski + EASTEUROPE\n");
    fs.addFile("/opt/orvo/XX.SCR", "no header plus\n");
    fs.addFile("/opt/orvo/US_FRM.LST", "LaTeX\nlatex\n");
    fs.addDirectory("/opt/orvo/OLD.SCR");  // a folder, not a language
    struct Case {
        const char* orvoLanguage;
        int selected;
    };
    // The selection matches orvoLanguage in any case ("pl" picks PL), and an absent language such
    // as FR selects the first entry.
    for (const Case& c : {Case {"US", 2}, Case {"pl", 1}, Case {"FR", 0}}) {
        LanguageChoice choice = buildLanguageChoice(fs, kList, c.orvoLanguage);
        ASSERT_EQ(choice.entries.size(), 4u);
        EXPECT_EQ(choice.entries[0].code, "DE");
        EXPECT_EQ(choice.entries[0].name, "Deutsch");
        EXPECT_EQ(choice.entries[1].code, "PL");
        EXPECT_EQ(choice.entries[1].charsetName, "EASTEUROPE");
        EXPECT_EQ(choice.entries[2].code, "US");
        EXPECT_EQ(choice.entries[3].name, "") << "a header without + has no name";
        EXPECT_EQ(choice.entries[3].charsetName, "no header plus");
        EXPECT_EQ(choice.selected, c.selected) << c.orvoLanguage;
    }
    // A folder without any UI-string file gives no entries and selected -1, not 0.
    FakeFileSystem empty;
    empty.addDirectory("/opt/orvo");
    EXPECT_EQ(buildLanguageChoice(empty, kList, "US").selected, -1);
}

TEST(ScreenFactors, ReadsFactorPairsAndKeepsWhatIsNoFactor) {
    std::array<ScreenFactor, kDialogCount> factors {};
    // FormN sets the pair at index N-1. Blanks around the number are dropped; zero, negatives,
    // "a=b" and 100.5 are rejected while 100 is accepted, so the range is above 0 up to 100.
    std::vector<std::string> lines = {"Form1_X=0.5", "Form1_Y=0.75", "Form2_X = 1.25 ", "no number",
                                      "Form3_X=0",   "Form3_Y=-2",   "Form4_X=a=b",     "Form4_Y=100.5",
                                      "Form5_X=100"};
    readScreenFactorLines(lines, factors);
    EXPECT_DOUBLE_EQ(factors[0].x, 0.5);
    EXPECT_DOUBLE_EQ(factors[0].y, 0.75);
    EXPECT_DOUBLE_EQ(factors[1].x, 1.25);
    EXPECT_DOUBLE_EQ(factors[1].y, 1.0) << "a line without a number keeps the factor";
    EXPECT_DOUBLE_EQ(factors[2].x, 1.0) << "zero would collapse the dialog";
    EXPECT_DOUBLE_EQ(factors[2].y, 1.0);
    EXPECT_DOUBLE_EQ(factors[3].x, 1.0);
    EXPECT_DOUBLE_EQ(factors[3].y, 1.0) << "more than a hundred is no size either";
    EXPECT_DOUBLE_EQ(factors[4].x, 100.0);
    EXPECT_DOUBLE_EQ(factors[20].y, 1.0) << "lines the file lacks change nothing";
}

}  // namespace
}  // namespace orvo
