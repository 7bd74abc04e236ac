// Format generation for real: the dialog's work files and its MFORMAT line
// through the run operation, the staged orvocmd and scripts and TeX Live's
// iniTeX, in a private home. The format lands in the own tree, the format
// lists of the user's list folder offer it after a restart, and a document
// compiled with it hyphenates each language by its own patterns.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "core/language_files.h"
#include "core/pair_list.h"
#include "dialogs/format_dialog.h"
#include "jobs/script_calls.h"
#include "tests/dialog_rig.h"
#include "tests/event_wait.h"
#include "tests/fake_actions.h"
#include "tests/staged_console_rig.h"

namespace orvo {
namespace {

// The same words before and after a switch to German; the log shows where
// each may break.
constexpr const char* kLatexDocument =
    "\\documentclass{article}\n"
    "\\begin{document}\n"
    "\\showhyphens{Silbentrennungsalgorithmus Donaudampfschiffahrt}\n"
    "\\language=\\csname l@ngerman\\endcsname\n"
    "\\showhyphens{Silbentrennungsalgorithmus Donaudampfschiffahrt}\n"
    "Text.\n"
    "\\end{document}\n";
constexpr const char* kPlainDocument =
    "\\showhyphens{Silbentrennungsalgorithmus Donaudampfschiffahrt}\n"
    "\\language=1\n"
    "\\showhyphens{Silbentrennungsalgorithmus Donaudampfschiffahrt}\n"
    "\\bye\n";
// Where the patterns break the two words: Knuth's English ones, the
// German ones of 1996.
constexpr const char* kEnglishBreaks = "Sil-ben-tren-nungsal-go-rith-mus Donau-dampf-schif-fahrt";
constexpr const char* kGermanBreaks = "Sil-ben-tren-nungs-al-go-rith-mus Do-nau-dampf-schif-fahrt";

struct RecordingFormatView : FormatDialogView {
    void showFields(const FormatFields&) override {}
    void closeWindow() override {}
};

class FormatJobs : public testing::Test, protected test::StagedConsoleRig {
protected:
    FormatJobs() {
        const char* home = std::getenv("HOME");
        oldHome = home ? home : "";
        // TeX finds the own tree's formats as the home's texmf tree.
        ::setenv("HOME", (temp.path() + "home").c_str(), 1);
        temp.write("home/texmf/.keep", "");
        workbench.OrvoSelectionsOptionsDir = workbench.OrvoBTMDir;
        workbench.userListDir = temp.path() + "home/.local/share/orvo/lists/";
        workbench.OwnTeXTreeDir = temp.path() + "home/";
        workbench.OrvoLanguage = "US";
    }
    ~FormatJobs() override { ::setenv("HOME", oldHome.c_str(), 1); }

    void waitForJob() { ASSERT_TRUE(test::waitWithEvents([&] { return !console.jobRunning(); })); }
    std::string shown() const {
        std::string lines;
        for (std::size_t i = 0; i < console.output().lineCount(); ++i) lines += std::string(console.output().line(i)) + "\n";
        return lines;
    }
    void select(const std::string& language) {
        for (std::size_t i = 0; i < languages.available().size(); ++i) {
            if (hyphenLanguageName(languages.available()[i].display) == language) return languages.selectCurrent(int(i));
        }
        ADD_FAILURE() << "no language " << language;
    }
    // The format list entry of a restart: the lists resolved anew.
    std::optional<ListPair> offered(const std::string& code, const std::string& description) {
        LanguageFiles lists;
        resolveLanguageFiles(files, workbench, code, false, lists);
        for (const ListPair& pair : readPairList(files, lists.formats, "").value_or(std::vector<ListPair>()))
            if (pair.display == description) return pair;
        return std::nullopt;
    }
    std::string oldHome;
    test::DialogParts parts {workbench, launcher, ui, files};
    RecordingFormatView view;
    LanguageSelection languages;
    FakeChooserView chooser;
    FormatDialog dialog {parts.context, view, languages, {nullptr, chooser, console, nullptr, nullptr}};
};

TEST_F(FormatJobs, LatexAndPlainWithEnglishAndGermanHyphenateEachLanguageByItsPatterns) {
    const struct {
        const char* input;
        const char* format;
        const char* document;
        const char* engineWord;  // the list's command for the format
    } cases[] = {
        {"latexlang.FOR", "latexlang.fmt", kLatexDocument, "&web2cbin/etex -progname=latex \"&latexlang\""},
        {"plainlang.FOR", "plainlang.fmt", kPlainDocument, "&web2cbin/etex -progname=tex \"&plainlang\""},
    };
    dialog.open();
    select("english");
    select("ngerman");
    const std::string store = temp.path() + "home/texmf/web2c/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        ui.chosenFiles.push_back(workbench.OrvoBTMDir + "FORMATS/" + c.input);
        dialog.chooseInputFile();
        dialog.generate();
        waitForJob();
        ASSERT_TRUE(test::pathExists(store + c.format)) << shown();
        EXPECT_FALSE(test::pathExists(store + "language.dat")) << "the run's link is gone";

        // The lists of both interface languages offer it; the shipped ones
        // stay as they are.
        for (const char* code : {"US", "DE"}) {
            std::optional<ListPair> entry = offered(code, dialog.fields().description);
            ASSERT_TRUE(entry) << code << "\n" << shown();
            EXPECT_EQ(entry->value, c.engineWord);
        }
        EXPECT_EQ(temp.read("home/.local/share/orvo/lists/US_FRM.LST").find(dialog.fields().description),
                  temp.read("home/.local/share/orvo/lists/US_FRM.LST").rfind(dialog.fields().description))
            << "offered once";

        // A document in a folder with blanks and quotes, compiled with the
        // format's entry as the compile does.
        const std::string folder = std::string("doc \"") + c.format + "\" here/";
        temp.write(folder + "lang.tex", c.document);
        launcher.changeFolder(temp.path() + folder);
        launcher.run(scriptCall(workbench, "COMPILER") + " lang.tex N " + c.engineWord, false);
        waitForJob();
        const std::string log = temp.read(folder + "lang.log");
        const std::size_t english = log.find(kEnglishBreaks);
        const std::size_t german = log.find(kGermanBreaks);
        EXPECT_NE(english, std::string::npos) << log;
        EXPECT_NE(german, std::string::npos) << log;
        EXPECT_LT(english, german) << "English first, German after the switch";
        launcher.changeFolder(store);
    }
    const std::string shipped = files.read(workbench.OrvoSelectionsOptionsDir + "US_FRM.LST").content;
    EXPECT_NE(shipped.find("LaTeX"), std::string::npos);
    EXPECT_EQ(shipped.find("latexlang"), std::string::npos) << "the program's lists are never written";
}

TEST_F(FormatJobs, AMissingPatternFileIsReportedAndNothingIsDumped) {
    dialog.open();
    languages.add({"klingon (made up)", "loadhyph-tlh.tex"});
    select("klingon");
    ui.chosenFiles.push_back(workbench.OrvoBTMDir + "FORMATS/plainlang.FOR");
    dialog.chooseInputFile();
    dialog.generate();
    waitForJob();
    EXPECT_NE(shown().find("The hyphenation patterns loadhyph-tlh.tex of klingon are not installed"),
              std::string::npos)
        << shown();
    EXPECT_FALSE(test::pathExists(temp.path() + "home/texmf/web2c/plainlang.fmt"));
    EXPECT_FALSE(test::pathExists(temp.path() + "home/.local/share/orvo/lists/US_FRM.LST"));
}

}  // namespace
}  // namespace orvo
