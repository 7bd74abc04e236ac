/*
 * Tests FirstRunDialog on a fake file system holding the shipped language files under /opt/orvo/,
 * with a fake UI answering its messages; the last two tests run on into installFirstRun to check
 * the output chain's display texts. The fixture's detected folders are complete, so each case
 * removes or blanks just what it tests.
 */
#include "setup/first_run_dialog.h"

#include <gtest/gtest.h>

#include "core/workbench.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_program_output.h"
#include "platform/fake/fake_user_interaction.h"
#include "setup/first_run_install.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

class FirstRunDialogTest : public ::testing::Test {
protected:
    FakeFileSystem files;
    FakeUserInteraction ui;
    Workbench workbench;
    FirstRunChoices detected;

    FirstRunDialogTest() {
        // US and DE each get their UI strings, introduction and output-chain lists; only DE gets a
        // _SCRN.LST.
        for (const char* name : {"US.SCR", "DE.SCR", "US_INTRO.LST", "DE_INTRO.LST", "DE_SCRN.LST", "US_FRM.LST",
                                 "DE_FRM.LST", "US_BIBED.LST", "DE_BIBED.LST", "US_SPELL.LST", "DE_SPELL.LST"})
            files.addFile(std::string("/opt/orvo/") + name, shippedFile(name));
        // Both point at the folder holding the files above.
        workbench.OrvoBTMDir = workbench.programDir = "/opt/orvo/";
        workbench.uiStrings = shippedLines("US.SCR");
        workbench.OrvoLanguage = "US";
        detected.web2cDir = "/usr/share/texlive/";
        detected.web2cBinDir = "/usr/bin/";
        detected.ownTeXTreeDir = "/home/u/texfiles/";
    }
    // A new dialog from the fixture's current files and workbench each time; with no folder
    // chooser, changeFolder would do nothing.
    FirstRunDialog dialog() { return FirstRunDialog(workbench, detected, {files, ui, nullptr}); }
    int indexOf(const FirstRunDialog& d, const std::string& code) {
        for (std::size_t i = 0; i < d.languages().entries.size(); ++i)
            if (d.languages().entries[i].code == code) return int(i);
        // -1 for an absent code, which chooseLanguage ignores.
        return -1;
    }
};

TEST_F(FirstRunDialogTest, StartChecksEveryFieldWithAbortOrRetry) {
    struct Case {
        const char* name;
        std::string FirstRunChoices::* field;
        std::string value;
        MessageAnswer answer;
        StartOutcome outcome;
    };
    const Case cases[] = {
        {"complete", &FirstRunChoices::web2cDir, "/usr/share/texlive/", MessageAnswer::Ok, StartOutcome::Started},
        {"no root, Retry", &FirstRunChoices::web2cDir, "", MessageAnswer::Retry, StartOutcome::Retry},
        {"no executables, Abort", &FirstRunChoices::web2cBinDir, "  ", MessageAnswer::Abort, StartOutcome::Aborted},
        {"no own folder, Retry", &FirstRunChoices::ownTeXTreeDir, "", MessageAnswer::Retry, StartOutcome::Retry},
        {"no language, Abort", &FirstRunChoices::language, "", MessageAnswer::Abort, StartOutcome::Aborted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.shown.clear();
        // One queued answer per case, for the single message a gap shows.
        ui.answers = {c.answer};
        FirstRunDialog d = dialog();
        EXPECT_TRUE(d.aborted()) << "set from the creation";
        // Blanks one field through its member pointer; the two spaces count as empty once start
        // trims them.
        d.edit().*c.field = c.value;
        EXPECT_EQ(d.start(), c.outcome);
        // Retry leaves the dialog aborted too, until a later start succeeds.
        EXPECT_EQ(d.aborted(), c.outcome != StartOutcome::Started);
        if (c.outcome == StartOutcome::Started) {
            EXPECT_TRUE(ui.shown.empty());
            continue;
        }
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].buttons, MessageButtons::AbortRetry);
        EXPECT_EQ(ui.shown[0].placement, MessagePlacement::CornerAtMainWindowCentre);
        // The message comes from the shipped US.SCR, not from the English fallback in the code.
        EXPECT_EQ(ui.shown[0].text, shippedLines("US.SCR")[216]);
    }
}

TEST_F(FirstRunDialogTest, StartTakesTypedFoldersAsFolders) {
    FirstRunDialog d = dialog();
    // Surrounding spaces go, and a missing trailing slash is added.
    d.edit().web2cDir = " /opt/texlive/2024 ";
    d.edit().ownTeXTreeDir = "/home/u/my tex";
    ASSERT_EQ(d.start(), StartOutcome::Started);
    EXPECT_EQ(d.choices().web2cDir, "/opt/texlive/2024/");
    EXPECT_EQ(d.choices().ownTeXTreeDir, "/home/u/my tex/");
}

TEST_F(FirstRunDialogTest, TheIntroductionIsTheLanguagesOrElseUsOrElseNothing) {
    struct Case {
        const char* name;
        const char* remove;
        bool unreadable;
        const char* startsWith;
    };
    const Case cases[] = {
        {"its own", nullptr, false, "Willkommen bei Orvo"},
        {"US's when it has none", "/opt/orvo/DE_INTRO.LST", false, "Welcome to Orvo"},
        {"nothing when none can be read", "/opt/orvo/DE_INTRO.LST", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's files are restored after each case so a removal does not reach the next.
        FakeFileSystem saved = files;
        if (c.remove) files.removeFile(c.remove);
        // With DE's introduction removed and US's unreadable, no text is left to fall back on.
        if (c.unreadable) files.unreadable["/opt/orvo/US_INTRO.LST"] = FileError {FileError::Kind::System, EACCES};
        FirstRunDialog d = dialog();
        d.chooseLanguage(indexOf(d, "DE"));
        // rfind from position 0 tests that the introduction starts with the text.
        EXPECT_EQ(d.introduction().rfind(c.startsWith, 0), 0u) << d.introduction().substr(0, 40);
        files = saved;
    }
}

TEST_F(FirstRunDialogTest, ALanguageBringsItsTextsCharacterSetAndWindowSizes) {
    // Known factors for all five windows; only Form5's differ from 1.
    files.replace("/opt/orvo/DE_SCRN.LST", "Form1_X=1.0\nForm1_Y=1.0\nForm2_X=1\nForm2_Y=1\nForm3_X=1\nForm3_Y=1\n"
                                           "Form4_X=1\nForm4_Y=1\nForm5_X=1.25\nForm5_Y=0.75\n");
    FirstRunDialog d = dialog();
    EXPECT_EQ(d.languages().entries[std::size_t(d.languages().selected)].code, "US");
    EXPECT_EQ(d.introduction().rfind("Welcome to Orvo", 0), 0u);
    d.chooseLanguage(indexOf(d, "DE"));
    EXPECT_EQ(workbench.OrvoLanguage, "DE");
    EXPECT_EQ(d.choices().language, "DE");
    EXPECT_EQ(workbench.uiStrings, shippedLines("DE.SCR"));
    // DE's files keep the western character set.
    EXPECT_EQ(workbench.charsetName, "WESTERN");
    // Form5 is dialog number 5, stored at index 4.
    EXPECT_EQ(workbench.screenFactors[4].x, 1.25) << "the dialog's own factors of DE_SCRN.LST";
    EXPECT_EQ(workbench.screenFactors[4].y, 0.75);
    d.chooseLanguage(99);  // no such entry: nothing changes
    EXPECT_EQ(workbench.OrvoLanguage, "DE");
}

TEST_F(FirstRunDialogTest, TheWindowsSizeComesFromItsFactorsAndGoesBackThere) {
    workbench.screenFactors[4] = {0.5, 0.5};  // a first run's default on a 1600 x 1200 screen
    FirstRunDialog d = dialog();
    WindowSize size = d.windowSize({1600, 1200});
    // The numbers are consistent with length = factor × design length × screen length / design
    // screen length: 0.5 × 720 × 1600 / 800 = 720, and 0.5 × 600 × 1200 / 600 = 600.
    EXPECT_EQ(size.width, kFirstRunDesignWidth);
    EXPECT_EQ(size.height, kFirstRunDesignHeight);
    d.storeWindowSize({900, 900}, {1600, 1200});
    // Back the other way: 900 × 800 / (720 × 1600) = 0.625 and 900 × 600 / (600 × 1200) = 0.75.
    EXPECT_DOUBLE_EQ(workbench.screenFactors[4].x, 0.625);
    EXPECT_DOUBLE_EQ(workbench.screenFactors[4].y, 0.75);
    d.storeWindowSize({0, 0}, {1600, 1200});  // no size to learn from: the factors stay
    EXPECT_DOUBLE_EQ(workbench.screenFactors[4].x, 0.625);
}

// The whole path from the dialog through start into installFirstRun, where the format, BibTeX
// editor and spelling texts come from the chosen language's lists while FormatName stays fixed.
TEST_F(FirstRunDialogTest, TheOutputChainGetsTheDisplayTextsOfTheChosenLanguagesLists) {
    struct Case {
        const char* language;
        const char* format;
        const char* bibTeXEditor;
        const char* spelling;
    };
    const Case cases[] = {
        {"US", "LaTeX", "Orvo's text editor", "English (USA)"},
        {"DE", "LaTeX", "Texteditor von Orvo", "Deutsch (Deutschland)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Copies of the files and workbench, so the install's writes stay within this case.
        FakeFileSystem machine = files;
        FakeEnvironment environment;
        // HOME and PATH for the install's lookups.
        environment.variables = {{"HOME", "/home/u"}, {"PATH", "/usr/bin"}};
        FakeProgramOutput programs;
        Workbench w = workbench;
        FirstRunDialog d(w, detected, {machine, ui, nullptr});
        d.chooseLanguage(indexOf(d, c.language));
        ASSERT_EQ(d.start(), StartOutcome::Started);
        installFirstRun(w, d.choices(), {machine, environment, programs, ui});
        EXPECT_EQ(w.OrvoLanguage, c.language);
        EXPECT_EQ(w.Format, c.format);
        EXPECT_EQ(w.FormatName, "&web2cbin/latex");
        EXPECT_EQ(w.BibTeXEditorTXT, c.bibTeXEditor);
        EXPECT_EQ(w.SpellLanguage, c.language);
        EXPECT_EQ(w.SpellLanguageText, c.spelling);
    }
}

TEST_F(FirstRunDialogTest, AValueNoListOffersKeepsItsOwnText) {
    FakeEnvironment environment;
    environment.variables = {{"HOME", "/home/u"}, {"PATH", "/usr/bin"}};
    FakeProgramOutput programs;
    // The US spelling list offers only DE, so no pair matches US and the text stays the language
    // code itself.
    files.replace("/opt/orvo/US_SPELL.LST", "Deutsch\nDE\n");
    // Without the US format list, the default format's own text, LaTeX, is kept.
    files.removeFile("/opt/orvo/US_FRM.LST");
    FirstRunDialog d = dialog();
    ASSERT_EQ(d.start(), StartOutcome::Started);
    installFirstRun(workbench, d.choices(), {files, environment, programs, ui});
    EXPECT_EQ(workbench.SpellLanguageText, "US");
    EXPECT_EQ(workbench.Format, "LaTeX");
}

}  // namespace
}  // namespace orvo
