/*
 * Tests that the previewer follows the kind of output the format makes and that a PDF format
 * previews and prints the PDF. The previewed file takes the extension its previewer's display text
 * names, and a PDF print bypasses the printer driver in favour of lpr or a copy. Table-driven
 * cases set workbench fields and run the actions through the MainFileActionsTest fixture. They
 * compare the started commands split into words, the messages shown and the pending console
 * command. A missing output file must start nothing and name the missing file in a message.
 */
#include "actions/main_file_actions_fixture.h"
#include "actions/output_commands.h"
#include "core/command_words.h"

namespace orvo {
namespace {

using PdfOutputTest = MainFileActionsTest;

// A previewer entry that is a shell line: the argument arrives as $0 and gets .pdf appended, so
// the started words end with the extensionless "/docs/PAPER".
constexpr const char* kEvince = "sh -c \"exec evince \\\"$0.pdf\\\"\"";

TEST_F(PdfOutputTest, ThePreviewerOfTheFormatsKindIsUsed) {
    struct Case {
        const char* name;
        const char* format;
        const char* viewer;
        const char* viewerText;
        const char* other;
        const char* otherText;
        const char* usedText;
        const char* shown;
    };
    // Each row sets all four previewer fields. usedText is the display text previewerFor returns
    // and shown is the full previewed path, so the extension comes from the chosen text or from
    // the format.
    const Case cases[] = {
        {"DVI format, DVI previewer", "&web2cbin/latex", "xdvi", "xdvi (.dvi)", kEvince, "Evince (.pdf)", "xdvi (.dvi)",
         "/docs/PAPER.DVI"},
        {"PDF format, DVI previewer: the other one", "&web2cbin/pdflatex", "xdvi", "xdvi (.dvi)", kEvince,
         "Evince (.pdf)", "Evince (.pdf)", "/docs/PAPER.PDF"},
        {"PDF format, PDF previewer", "&web2cbin/lualatex", kEvince, "Evince (.pdf)", "xdvi", "xdvi (.dvi)",
         "Evince (.pdf)", "/docs/PAPER.PDF"},
        {"DVI format, PDF previewer: the other one", "&web2cbin/tex", kEvince, "Evince (.pdf)", "xdvi -paper a4",
         "xdvi, A4 paper (.dvi)", "xdvi, A4 paper (.dvi)", "/docs/PAPER.DVI"},
        {"a PostScript previewer stays with DVI formats", "&web2cbin/latex", "gv", "gv (.ps)", kEvince,
         "Evince (.pdf)", "gv (.ps)", "/docs/PAPER.PS"},
        {"PDF format without a PDF previewer: the desktop's", "&web2cbin/pdftex", "xdvi", "xdvi (.dvi)", "", "",
         "Desktop default viewer (.pdf)", "/docs/PAPER.PDF"},
        {"DVI format, both PDF previewers: xdvi", "&web2cbin/latex", kEvince, "Evince (.pdf)", "okular", "Okular (.pdf)",
         "xdvi (.dvi)", "/docs/PAPER.DVI"},
    };
    // Every pass overwrites the same five fields, so no case depends on the one before it.
    for (const Case& c : cases) {
        workbench.FormatName = c.format;
        workbench.Viewer = c.viewer;
        workbench.ViewerTXT = c.viewerText;
        workbench.ViewerOther = c.other;
        workbench.ViewerOtherTXT = c.otherText;
        // The case name is streamed after each expectation so a failure says which row broke.
        EXPECT_EQ(previewerFor(workbench).text, c.usedText) << c.name;
        EXPECT_EQ(previewedFile(workbench), c.shown) << c.name;
    }
}

TEST_F(PdfOutputTest, PreviewOfAPdfFormatStartsThePdfPreviewerOnThePdf) {
    files.addFile("/docs/PAPER.PDF");
    // The option after the program must not change the PDF kind of the format.
    workbench.FormatName = "&web2cbin/pdflatex -synctex=1";
    workbench.Viewer = "xdvi -unique";
    workbench.ViewerTXT = "xdvi (.dvi)";
    workbench.ViewerOther = kEvince;
    workbench.ViewerOtherTXT = "Evince (.pdf)";
    actions.preview();
    // The command is compared as split words, so the escaped inner quotes of kEvince come back as
    // plain quotes.
    EXPECT_EQ(started(), (std::vector<Words> {{"sh", "-c", "exec evince \"$0.pdf\"", "/docs/PAPER"}}));
    EXPECT_TRUE(ui.shown.empty());

    // Without the PDF the user is offered a compile, as for a DVI file.
    processes.starts.clear();
    // With only the DVI present the PDF format still wants the PDF: nothing starts, and the one
    // message names PAPER.PDF.
    files.removeFile("/docs/PAPER.PDF");
    files.addFile("/docs/PAPER.DVI");
    actions.preview();
    EXPECT_TRUE(processes.starts.empty());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("/docs/PAPER.PDF"), std::string::npos) << ui.shown[0].text;
}

TEST(PdfPrintCommandTest, APdfGoesToLprOrIsCopied) {
    struct Case {
        const char* name;
        const char* destination;
        const char* file;
        Words words;
    };
    // A blank-only destination trims to empty. "!lpr" takes the pipe branch and yields the same
    // words as no destination. The last two rows check that quotes, blanks, "$" and a leading "-"
    // in a file name survive as single words.
    const Case cases[] = {
        {"no destination: the default queue", "  ", "/docs/paper.pdf", {"lpr", "/docs/paper.pdf"}},
        {"the lpr pipe of the lists", "!lpr", "/docs/paper.pdf", {"lpr", "/docs/paper.pdf"}},
        {"a pipe with its own queue", "!lpr -P laser", "/docs/paper.pdf", {"lpr", "-P", "laser", "/docs/paper.pdf"}},
        {"a queue name", "laser", "/docs/paper.pdf", {"lpr", "-P", "laser", "/docs/paper.pdf"}},
        {"a file destination gets a copy", "/out/paper.pdf", "/docs/paper.pdf",
         {"cp", "--", "/docs/paper.pdf", "/out/paper.pdf"}},
        {"blanks and quotes stay one word", "/my out/\"x\" $HOME.pdf", "/my docs/a \"b\";c.pdf",
         {"cp", "--", "/my docs/a \"b\";c.pdf", "/my out/\"x\" $HOME.pdf"}},
        {"a queue name with a blank", "my laser", "/docs/-x.pdf", {"lpr", "-P", "my laser", "/docs/-x.pdf"}},
    };
    // Splitting the built line back into words checks the quoting as well as the order of the
    // words.
    for (const Case& c : cases) EXPECT_EQ(splitCommandLine(pdfPrintCommand(c.destination, c.file)), c.words) << c.name;
}

TEST_F(PdfOutputTest, PrintOfAPdfFormatPrintsThePdfWithoutTheDriver) {
    // Both the PDF and a DVI exist, yet every expected command names the lower-case PDF and none
    // names the driver.
    files.addFile("/docs/paper.pdf");
    files.addFile("/docs/PAPER.DVI");
    workbench.FormatName = "&web2cbin/pdflatex";
    // A dvips driver and -D600 are set only to show that neither reaches any started command.
    workbench.Printer = "dvips";
    view.choices[ChoiceField::PrinterOptions] = "-D600";
    struct Case {
        const char* destination;
        int repetitions;
        std::vector<Words> started;
    };
    // Each row gives a destination, a repetition count and the commands expected. Two repetitions
    // start the same lpr command twice.
    const Case cases[] = {
        {"!lpr", 1, {{"lpr", "/docs/paper.pdf"}}},
        {"/out/my paper.pdf", 1, {{"cp", "--", "/docs/paper.pdf", "/out/my paper.pdf"}}},
        {"laser", 2, {{"lpr", "-P", "laser", "/docs/paper.pdf"}, {"lpr", "-P", "laser", "/docs/paper.pdf"}}},
    };
    for (const Case& c : cases) {
        processes.starts.clear();
        workbench.PrinterPort = c.destination;
        workbench.printerSettings.printRepetitions = c.repetitions;
        actions.print();
        EXPECT_EQ(started(), c.started) << c.destination;
        // Each print is expected to leave the current folder at the main file's folder.
        EXPECT_EQ(files.current, "/docs") << c.destination;
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(PdfOutputTest, PrintWithoutThePdfOffersACompile) {
    files.addFile("/docs/PAPER.DVI");
    // xelatex is treated as a PDF format: only the DVI exists, so print starts nothing and offers
    // a compile naming PAPER.PDF.
    workbench.FormatName = "&web2cbin/xelatex";
    workbench.PrinterPort = "!lpr";
    actions.print();
    EXPECT_TRUE(processes.starts.empty());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("/docs/PAPER.PDF"), std::string::npos) << ui.shown[0].text;
}

TEST_F(PdfOutputTest, WithConsoleCaptureAPdfPrintRunsInTheConsole) {
    files.addFile("/docs/PAPER.PDF");
    // With RunDosWindow set, nothing starts directly. The lpr line waits as the pending console
    // command, run through kProcessor with /c.
    workbench.RunDosWindow = true;
    workbench.FormatName = "&web2cbin/pdflatex";
    workbench.PrinterPort = "!lpr";
    actions.print();
    EXPECT_TRUE(processes.starts.empty());
    EXPECT_EQ(workbench.jobs.pendingConsoleCommand, std::string(kProcessor) + " /c lpr \"/docs/PAPER.PDF\"");
}

}  // namespace
}  // namespace orvo
