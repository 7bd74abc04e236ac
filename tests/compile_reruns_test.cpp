// COMPILER's reruns by the content of the files a run reads, and its BibTeX,
// Biber and MakeIndex runs when their inputs changed, with TeX Live, in a
// folder whose name holds a blank and quotes.
#include <string>

#include "tests/batch_script_rig.h"

namespace orvo {
namespace {

// The main file's name holds a blank. kBase names the .log, .aux, .bbl and .ind that the runs
// write beside it.
const std::string kMain = "my paper.tex";
const std::string kBase = "my paper";

// Two entries, so a test can change which one is cited and see the .bbl follow, as with "Birch"
// for beta.
const char* const kDatabase =
    "@book{alpha, author={Ann Alder}, title={Alpha}, year=2001, publisher={P}}\n"
    "@book{beta, author={Bob Birch}, title={Beta}, year=2002, publisher={P}}\n";

std::string bibtexDocument(const std::string& key) {
    return test::latexDocument("See \\cite{" + key + "}.\\bibliographystyle{plain}\\bibliography{refs}");
}

class CompileReruns : public test::BatchScriptRig {
protected:
    // The folder name holds a blank, double quotes and an apostrophe, so every file name the
    // script builds must survive quoting.
    CompileReruns() : BatchScriptRig("doc \"folder\" it's/") { write("refs.bib", kDatabase); }

    // Runs COMPILER.BTM on the main file with "N", latex and its option. `variables` sets values
    // such as MAXCOMPILERUNS or AUTOBIBINDEX for that run.
    test::ProgramRun compile(test::Variables variables = {}) {
        return script("COMPILER.BTM", {kMain, "N", "latex", "-interaction=nonstopmode"}, std::move(variables));
    }
    // What latexmk calls complete: nothing undefined, no rerun asked for.
    void expectComplete(const std::string& what) {
        std::string log = read(kBase + ".log");
        EXPECT_EQ(log.find("undefined"), std::string::npos) << what << log;
        EXPECT_EQ(log.find("Rerun"), std::string::npos) << what << log;
    }
};

TEST_F(CompileReruns, ATableOfContentsIsCompleteAfterOneCompile) {
    write(kMain, test::latexDocument("\\tableofcontents\\section{One}\\label{one}See section~\\ref{two}."
                                     "\\section{Two}\\label{two}See section~\\ref{one}."));
    test::ProgramRun run = compile();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(texRuns(run.output), 2) << run.output;
    EXPECT_NE(run.output.find("Run 2 of at most 5: " + kBase + ".toc changed\n"), std::string::npos) << run.output;
    expectComplete("toc");
}

TEST_F(CompileReruns, AnUnchangedDocumentRunsLatexOnceAndNothingElse) {
    // The makeidx preamble is inserted at offset 23 of the generated document.
    write(kMain, test::latexDocument("\\tableofcontents\\section{One}Text\\index{text}\\cite{alpha}."
                                     "\\bibliographystyle{plain}\\bibliography{refs}\\printindex")
                     .insert(23, "\\usepackage{makeidx}\\makeindex\n"));
    test::ProgramRun first = compile();
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(runsOf(first.output, "bibtex"), 1) << first.output;
    EXPECT_EQ(runsOf(first.output, "makeindex"), 1) << first.output;
    expectComplete("first compile");
    // Nothing changed since the first compile, so one TeX run must find every input unchanged and
    // start neither BibTeX nor MakeIndex.
    test::ProgramRun again = compile();
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(texRuns(again.output), 1) << again.output;
    EXPECT_EQ(runsOf(again.output, "bibtex") + runsOf(again.output, "makeindex"), 0) << again.output;
}

TEST_F(CompileReruns, BibTeXRunsWhenTheCitationsOrTheDatabaseChanged) {
    write(kMain, bibtexDocument("alpha"));
    ASSERT_EQ(compile().status, 0);
    // A changed citation shows in the .aux of the first run: BibTeX, then
    // one run to read the .bbl and one for the labels it defines.
    write(kMain, bibtexDocument("beta"));
    test::ProgramRun run = compile();
    EXPECT_EQ(runsOf(run.output, "bibtex"), 1) << run.output;
    EXPECT_EQ(texRuns(run.output), 3) << run.output;
    EXPECT_NE(read(kBase + ".bbl").find("Birch"), std::string::npos);
    expectComplete("changed citation");
    // An edited database is seen before the first run.
    write("refs.bib", std::string(kDatabase) + "@book{gamma, title={Gamma}}\n");
    run = compile();
    EXPECT_EQ(run.output.find("bibtex "), 0u) << run.output;
    EXPECT_EQ(texRuns(run.output), 1) << run.output;
}

TEST_F(CompileReruns, AnIndexIsMadeAgainOnlyWhenItsEntriesChanged) {
    const std::string preamble = "\\usepackage{makeidx}\\makeindex\n";
    // The first compile runs MakeIndex once, and the new .ind asks for a second run. Changing
    // banana to cherry later must run MakeIndex again.
    write(kMain, test::latexDocument("A\\index{apple} B\\index{banana}\\printindex").insert(23, preamble));
    test::ProgramRun run = compile();
    EXPECT_EQ(runsOf(run.output, "makeindex"), 1) << run.output;
    EXPECT_NE(run.output.find("Run 2 of at most 5: " + kBase + ".ind changed"), std::string::npos) << run.output;
    EXPECT_NE(read(kBase + ".ind").find("banana"), std::string::npos);
    write(kMain, test::latexDocument("A\\index{apple} C\\index{cherry}\\printindex").insert(23, preamble));
    run = compile();
    EXPECT_EQ(runsOf(run.output, "makeindex"), 1) << run.output;
    EXPECT_NE(read(kBase + ".ind").find("cherry"), std::string::npos);
}

TEST_F(CompileReruns, ADocumentThatNeverSettlesStopsAtTheMostRuns) {
    // Each run writes the count of runs before it into the .aux.
    write(kMain, "\\documentclass{article}\\providecommand\\previousruns{0}\\begin{document}\\makeatletter"
                 "\\immediate\\write\\@auxout{\\string\\gdef\\string\\previousruns{\\the\\numexpr\\previousruns+1}}"
                 "\\end{document}\n");
    struct Case {
        const char* maxRuns;
        int runs;
        const char* note;
    };
    // An empty value leaves the default of 5 runs. "2" limits the run to 2. "seven" is rejected
    // with the note and falls back to 5. An empty note is found at offset 0, so only the third
    // case really checks a note.
    const Case cases[] = {{"", 5, ""}, {"2", 2, ""}, {"seven", 5, "MAXCOMPILERUNS=seven is no number of runs"}};
    for (const Case& c : cases) {
        test::ProgramRun run = compile({{"MAXCOMPILERUNS", c.maxRuns}});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(texRuns(run.output), c.runs) << c.maxRuns << run.output;
        // The stop message must appear exactly once, naming the run count and the .aux that kept
        // changing.
        EXPECT_EQ(test::count(run.output, "Stopped after " + std::to_string(c.runs) + " runs, the most allowed, though " +
                                              kBase + ".aux changed: the document does not settle.\n"),
                  1)
            << run.output;
        EXPECT_NE(run.output.find(c.note), std::string::npos) << run.output;
    }
}

TEST_F(CompileReruns, WithoutAutomaticBibTeXOnlyTheFilesAndTheLogDecide) {
    write(kMain, bibtexDocument("alpha"));
    // With automatic BibTeX off, no .bbl is written. The changed .aux alone asks for the second
    // run, within the limit of 3.
    test::ProgramRun run = compile({{"AUTOBIBINDEX", "0"}, {"MAXCOMPILERUNS", "3"}});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(runsOf(run.output, "bibtex"), 0) << run.output;
    EXPECT_FALSE(exists(kBase + ".bbl"));
    // The first run's labels ask for one more run; the citation stays undefined.
    EXPECT_EQ(texRuns(run.output), 2) << run.output;
    EXPECT_NE(run.output.find("Run 2 of at most 3: " + kBase + ".aux changed\n"), std::string::npos) << run.output;
}

TEST_F(CompileReruns, BiblatexDocumentsRunBiber) {
    // Skips the test unless both biber and biblatex.sty are found, since the shell command fails
    // if either lookup fails.
    if (test::runProgram({"sh", "-c", "command -v biber && kpsewhich biblatex.sty"}, folder).status != 0)
        GTEST_SKIP() << "biber or biblatex is not installed";
    write(kMain, "\\documentclass{article}\\usepackage{biblatex}\\addbibresource{refs.bib}\n"
                 "\\begin{document}See \\cite{beta}.\\printbibliography\\end{document}\n");
    test::ProgramRun run = compile();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(runsOf(run.output, "biber"), 1) << run.output;
    EXPECT_EQ(runsOf(run.output, "bibtex"), 0) << run.output;
    expectComplete("biblatex");
    // A second compile of the unchanged document needs one TeX run and no Biber run.
    run = compile();
    EXPECT_EQ(texRuns(run.output), 1) << run.output;
    EXPECT_EQ(runsOf(run.output, "biber"), 0) << run.output;
}

}  // namespace
}  // namespace orvo
