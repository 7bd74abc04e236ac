// BibTeX run for real as a user runs it: Compile, "Run BibTeX" through the
// dialog's logic and the run operation (the staged BIBTEX script, TeX
// Live's bibtex), Compile twice; then "Show log file" opens the .BLG in a
// recording editor. Also in a folder whose name holds a blank and a quote.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <fstream>
#include <regex>

#include "actions/main_file_actions.h"
#include "core/workbench.h"
#include "dialogs/bibtex_dialog.h"
#include "platform/fake/fake_environment.h"
#include "tests/event_wait.h"
#include "tests/fake_main_window_view.h"
#include "tests/recording_ports.h"
#include "tests/run_program.h"
#include "tests/staged_console_rig.h"

namespace orvo {
namespace {

// Three entries of TeX Live's example database, cited in the document.
const char* const kCited[] = {"article-full", "book-full", "inproceedings-full"};

std::string citingDocument() {
    return "\\documentclass{article}\n\\begin{document}\n"
           "See \\cite{article-full}, \\cite{book-full} and \\cite{inproceedings-full}.\n"
           "\\bibliographystyle{plain}\n\\bibliography{xampl}\n\\end{document}\n";
}

// Asks kpsewhich for the database's path and keeps only the first line of its output. If kpsewhich
// finds nothing, the path is empty, the stream fails to open, and the result is an empty string,
// which the test rejects before it compiles.
std::string xamplBib() {
    test::ProgramRun found = test::runProgram({"kpsewhich", "xampl.bib"}, "/", {}, 30000);
    std::string path = found.output.substr(0, found.output.find('\n'));
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Restarts each search one character past the last match, so overlapping matches count: "aa"
// occurs twice in "aaa".
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The test watches only files and the console, so the dialog's bibliography and hint texts are
// dropped.
struct NoBibtexView : BibtexView {
    void showBibliography(const std::string&) override {}
    void showHints(const std::string&, const std::string&) override {}
};

class BibtexJobs : public testing::Test, protected test::StagedConsoleRig {
protected:
    // The script writes each argument it gets on a line of its own into "called", so the test can
    // compare the file's contents with the path it expects the editor to get.
    BibtexJobs() {
        // The editor records how it was called.
        std::string editor = temp.write("editor.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + temp.path() + "called'\n");
        ::chmod(editor.c_str(), 0755);
        workbench.editor.Editor = quoteWordIfNeeded(editor);
        workbench.CompileUseBTM = true;
        workbench.FormatName = "&web2cbin/latex";
        workbench.MainFileName = "paper.tex";
    }
    // Returns false when the job still runs after waitWithEvents gives up, which turns a hung job
    // into a failed assertion.
    bool runToEnd(const std::function<void()>& start) {
        start();
        return test::waitWithEvents([&] { return !console.jobRunning(); });
    }
    // Joins every console line with a newline, for use as the message of a failed assertion.
    std::string consoleText() const {
        std::string text;
        for (std::size_t i = 0; i < console.output().lineCount(); ++i) text += std::string(console.output().line(i)) + "\n";
        return text;
    }

    FakeMainWindowView view;
    FakeEnvironment environment;
    RecordingMainWindowShell shell;
    MainFileActions actions {workbench, {launcher, files, ui, view, environment, shell, &console}};
    NoBibtexView bibtexView;
    BibtexDialog bibtex {workbench, bibtexView, {launcher, files, ui, [] {}}};
};

TEST_F(BibtexJobs, CompileBibTeXAndTwoCompilesResolveEveryCitationAndTheLogOpensInTheEditor) {
    const std::string bib = xamplBib();
    ASSERT_FALSE(bib.empty()) << "kpsewhich finds no xampl.bib";
    // The second folder's name holds a blank and double quotes, so every path handed to the
    // scripts must survive shell quoting.
    for (const std::string folder : {"plain/", "my \"quoted\" dir/"}) {
        SCOPED_TRACE(folder);
        temp.write(folder + "paper.tex", citingDocument());
        temp.write(folder + "xampl.bib", bib);
        workbench.mainPath = temp.path() + folder;
        // Clears the previous folder's record, so the wait below sees only this folder's editor
        // call.
        std::remove((temp.path() + "called").c_str());

        ASSERT_TRUE(runToEnd([&] { actions.compile(); })) << consoleText();
        ASSERT_TRUE(runToEnd([&] { bibtex.run(""); })) << consoleText();
        EXPECT_EQ(workbench.jobs.originatingDialog, kBibtexDialogNumber) << "the console brings the dialog back";
        EXPECT_NE(consoleText().find("Database file #1: xampl.bib"), std::string::npos) << consoleText();
        // The first compile after BibTeX reads the .bbl, and the second resolves the labels it
        // defined.
        ASSERT_TRUE(runToEnd([&] { actions.compile(); })) << consoleText();
        ASSERT_TRUE(runToEnd([&] { actions.compile(); })) << consoleText();

        const std::string log = temp.read(folder + "paper.log");
        EXPECT_FALSE(std::regex_search(log, std::regex("Citation .* undefined"))) << log;
        EXPECT_EQ(log.find("There were undefined references"), std::string::npos) << log;
        const std::string bbl = temp.read(folder + "paper.bbl");
        // One \bibitem for each of the three cited entries.
        EXPECT_EQ(count(bbl, "\\bibitem"), 3) << bbl;
        for (const char* key : kCited) EXPECT_NE(bbl.find(std::string("{") + key + "}"), std::string::npos) << key;

        bibtex.showLogFile();
        ASSERT_TRUE(test::waitWithEvents([&] { return test::pathExists(temp.path() + "called"); }));
        // The editor gets a single argument, the .blg in the main folder, so "called" holds that
        // path and one newline.
        EXPECT_TRUE(test::waitWithEvents([&] { return temp.read("called") == workbench.mainPath + "paper.blg\n"; }))
            << temp.read("called");
    }
}

}  // namespace
}  // namespace orvo
