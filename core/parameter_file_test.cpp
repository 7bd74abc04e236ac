/*
 * Tests the parameter file written beside a main file. It must carry the document's choices
 * through a write and a read unchanged. Reading must cope with short, damaged and longer files.
 * DocumentParameters must write only for a main file that exists, and show and load what it reads.
 * Every test starts from the choices documentChoices builds, and turns written text back into
 * lines with splitTextLines, as takeParameterLines expects. DocumentRig joins a DocumentParameters
 * to a fake file system and view, so that writing and reading can be checked against files on
 * disk.
 */
#include "core/parameter_file.h"

#include <gtest/gtest.h>

#include "core/document_parameters.h"
#include "core/ini_document.h"
#include "core/text_decoding.h"
#include "core/workbench.h"
#include "platform/fake/fake_file_system.h"
#include "tests/fake_main_window_view.h"

namespace orvo {
namespace {

// Every value the parameter file stores is set to something non-empty and distinct, so a lost or
// swapped line shows in a round trip. ViewerOther holds quotes and backslashes to check that a
// value is written as it stands.
Workbench documentChoices() {
    Workbench w;
    w.mainPath = "/docs/";
    w.MainFileName = "paper.tex";
    w.FormatName = "&web2cbin/pdflatex";
    w.Format = "pdfLaTeX (.pdf)";
    w.Viewer = "xdvi";
    w.ViewerTXT = "xdvi (.dvi)";
    w.ViewerOther = "sh -c \"exec evince \\\"$0.pdf\\\"\"";
    w.ViewerOtherTXT = "Evince (.pdf)";
    w.Printer = "dvips";
    w.PrinterTXT = "PostScript (dvips)";
    w.PrinterPort = "!lpr";
    w.PrinterPortTXT = "Default printer (lpr)";
    w.PrinterOptions = "-t a4";
    w.SpellLanguage = "DE";
    w.SpellLanguageText = "Deutsch";
    w.bibTeXPath = "/docs/bib/";
    w.BibTeXFile = "refs.bib";
    w.AlwaysDevirtualize = true;
    return w;
}

// Only the last dot of the file name counts and the case is kept: "my.thesis.tex" keeps
// "my.thesis". A name without a dot gets the suffix appended to the whole name.
TEST(ParameterFile, NamedAfterTheMainFilesBaseName) {
    EXPECT_EQ(parameterFilePath("/docs/", "PAPER.TEX"), "/docs/PAPER.ORVOPAR");
    EXPECT_EQ(parameterFilePath("/d/", "my.thesis.tex"), "/d/my.thesis.ORVOPAR");
    EXPECT_EQ(parameterFilePath("/d/", "README"), "/d/README.ORVOPAR");
}

// The destination is the port script itself, so the printer port line carries both the script and
// the display text. Reading splits them back into portScript, PrinterPort and PrinterPortTXT.
TEST(ParameterFile, SeventeenLinesRoundTrip) {
    Workbench w = documentChoices();
    w.portScript = "/opt/orvo/PRNQUEUE.BTM";
    w.PrinterPort = w.portScript;
    std::string text = parameterFileText(w, "/docs/chap 1.tex");
    std::vector<std::string> lines = splitTextLines(text);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], kParameterFileHeader);
    EXPECT_EQ(lines[1], "currentfilename=/docs/chap 1.tex");
    EXPECT_EQ(lines[9], "printerporttxt=@/opt/orvo/PRNQUEUE.BTM@Default printer (lpr)");
    // The BibTeX line joins bibTeXPath and BibTeXFile into one path; reading splits it again into
    // folder and name.
    EXPECT_EQ(lines[13], "BibTeXfile=/docs/bib/refs.bib");
    EXPECT_EQ(lines[14], "AlwaysDevirtualize=1");
    EXPECT_EQ(lines[15], "viewerother=sh -c \"exec evince \\\"$0.pdf\\\"\"");
    EXPECT_EQ(lines[16], "viewerothertxt=Evince (.pdf)");
    // The header promises CR LF endings; splitTextLines has already removed them from the lines
    // checked above.
    EXPECT_NE(text.find("\r\n"), std::string::npos);

    Workbench back;
    takeParameterLines(lines, back);
    EXPECT_EQ(back.CurrentFileName, "/docs/chap 1.tex");
    EXPECT_EQ(back.FormatName, w.FormatName);
    EXPECT_EQ(back.Format, w.Format);
    EXPECT_EQ(back.ViewerTXT, w.ViewerTXT);
    EXPECT_EQ(back.PrinterTXT, w.PrinterTXT);
    EXPECT_EQ(back.PrinterPortTXT, "Default printer (lpr)");
    EXPECT_EQ(back.portScript, "/opt/orvo/PRNQUEUE.BTM");
    EXPECT_EQ(back.PrinterPort, "/opt/orvo/PRNQUEUE.BTM") << "the script is the destination";
    EXPECT_EQ(back.PrinterOptions, "-t a4");
    EXPECT_EQ(back.SpellLanguageText, "Deutsch");
    EXPECT_EQ(back.bibTeXPath, "/docs/bib/");
    EXPECT_EQ(back.BibTeXFile, "refs.bib");
    EXPECT_TRUE(back.AlwaysDevirtualize);
    EXPECT_EQ(back.ViewerOther, w.ViewerOther);
    EXPECT_EQ(back.ViewerOtherTXT, "Evince (.pdf)");
    // Writing the read-back workbench with its own current file must reproduce the original text
    // byte for byte.
    EXPECT_EQ(parameterFileText(back, back.CurrentFileName), text) << "written again unchanged";
}

// Values are trimmed, and each character of a CR LF inside a value becomes a blank: "-t a4\r\n-O
// 1cm" is written as "-t a4  -O 1cm" with two blanks.
TEST(ParameterFile, ValuesAreWrittenOnOneLineWithoutSurroundingBlanks) {
    Workbench w = documentChoices();
    w.Format = "  LaTeX  ";
    w.PrinterOptions = "-t a4\r\n-O 1cm";
    std::vector<std::string> lines = splitTextLines(parameterFileText(w, ""));
    ASSERT_EQ(lines.size(), 17u) << "a line break inside a value adds no line";
    EXPECT_EQ(lines[3], "format=LaTeX");
    EXPECT_EQ(lines[10], "printeroptions=-t a4  -O 1cm");
}

// The file trims its values: a display text of its own that starts with "@"
// after blanks must not come back as a script.
TEST(ParameterFile, ADisplayTextStartingWithAnAtSignStaysAText) {
    // Both the plain and the indented form must come back exactly, leading blanks included, with
    // no script taken. back starts with PrinterPort "!lpr", so a wrong script would show as a
    // changed port.
    for (const char* text : {"@home printer", "  @home printer"}) {
        Workbench w = documentChoices();
        w.PrinterPortTXT = text;
        Workbench back;
        back.PrinterPort = "!lpr";
        takeParameterLines(splitTextLines(parameterFileText(w, "")), back);
        EXPECT_EQ(back.PrinterPortTXT, text);
        EXPECT_EQ(back.portScript, "") << text;
        EXPECT_EQ(back.PrinterPort, "!lpr") << text;
    }
}

// Lines end at LF or CR LF; a lone CR inside a line stays in it, but no
// value read keeps it, so none reaches a command or a file name.
TEST(ParameterFile, ALoneCrInsideALineIsReadAsABlank) {
    // The written lines are edited to hold a lone CR. Inside a value it is read as a blank; at the
    // end of a value it goes with the trimming.
    Workbench w = documentChoices();
    std::vector<std::string> lines = splitTextLines(parameterFileText(w, "/docs/a.tex"));
    lines[9] = "printerporttxt=Out\rfile.ps";
    lines[10] = "printeroptions=-t a4\r";
    Workbench back;
    takeParameterLines(lines, back);
    EXPECT_EQ(back.PrinterPortTXT, "Out file.ps");
    EXPECT_EQ(back.PrinterOptions, "-t a4");
}

// Each case starts from Format "kept" and BibTeXFile "old.bib". Only the first "=" splits a line,
// so " a=b " gives "a=b" and "  X = Y  " gives "X = Y". A five-line file takes the flag from its
// last line, "v=1". Lines without "=" give empty values. An empty file keeps Format. In every case
// BibTeXFile ends up empty.
TEST(ParameterFile, DamagedFilesRestoreWhatTheyHave) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* format;
        const char* bibFile;
        bool devirtualize;
    };
    const Case cases[] = {
        {"value with = and blanks", {"h", "currentfilename=", "formatname= a=b ", "format=  X = Y  "}, "X = Y", "", false},
        {"empty BibTeX line", {"h", "c=", "fn=", "f=F", "v=", "vt=", "p=", "pt=", "pp=", "ppt=", "po=", "s=", "st=", "BibTeXfile=", "AlwaysDevirtualize=1"},
         "F", "", true},
        {"short file takes the flag from its last line", {"h", "c=", "fn=", "f=G", "v=1"}, "G", "", true},
        {"lines without =", {"h", "c", "fn", "f"}, "", "", false},
        {"empty file", {}, "kept", "", false},
    };
    for (const Case& c : cases) {
        Workbench w;
        w.Format = "kept";
        w.BibTeXFile = "old.bib";
        takeParameterLines(c.lines, w);
        EXPECT_EQ(w.Format, c.format) << c.name;
        EXPECT_EQ(w.BibTeXFile, c.bibFile) << c.name;
        EXPECT_EQ(w.AlwaysDevirtualize, c.devirtualize) << c.name;
    }
    // A three-line file ending at the format name line: the value after the first "=" is trimmed
    // to "a=b".
    Workbench w;
    takeParameterLines({"h", "currentfilename=", "formatname= a=b "}, w);
    EXPECT_EQ(w.FormatName, "a=b");
}

// A file of a version without the other previewer keeps the one in force;
// a version that reads 15 lines finds its flag on line 15 of a new file.
TEST(ParameterFile, OlderAndNewerVersionsReadEachOthersFiles) {
    Workbench w = documentChoices();
    std::vector<std::string> lines = splitTextLines(parameterFileText(w, ""));
    std::vector<std::string> older(lines.begin(), lines.begin() + kParameterFileLines);
    Workbench back;
    back.ViewerOther = "okular";
    back.ViewerOtherTXT = "Okular (.pdf)";
    takeParameterLines(older, back);
    EXPECT_EQ(back.ViewerOther, "okular");
    EXPECT_EQ(back.ViewerOtherTXT, "Okular (.pdf)");
    EXPECT_TRUE(back.AlwaysDevirtualize);

    w.AlwaysDevirtualize = false;
    lines = splitTextLines(parameterFileText(w, ""));
    EXPECT_EQ(lines[kParameterFileLines - 1], "AlwaysDevirtualize=0");
    lines.push_back("a line of a later version=1");
    takeParameterLines(lines, back);
    EXPECT_FALSE(back.AlwaysDevirtualize) << "the flag is line 15, not the last line";
    EXPECT_EQ(back.ViewerOtherTXT, "Evince (.pdf)");
}

// A port whose display text is its own path becomes /docs/paper plus ".ps", the extension of that
// text. A display text without an extension gives "/docs/paper". "!lpr" is left alone and the call
// returns false. newPort nullptr marks a case in which nothing may change.
TEST(ParameterFile, FileDestinationTakesTheNewDocumentsName) {
    struct Case {
        const char* port;
        const char* portText;
        const char* newPort;
    };
    const Case cases[] = {
        {"/out/old.ps", "/out/old.ps", "/docs/paper.ps"},
        {"/out/old", "Print to file", "/docs/paper"},
        {"!lpr", "Default printer (lpr)", nullptr},
    };
    for (const Case& c : cases) {
        Workbench w = documentChoices();
        w.PrinterPort = c.port;
        w.PrinterPortTXT = c.portText;
        EXPECT_EQ(deriveFileDestination(w), c.newPort != nullptr) << c.port;
        EXPECT_EQ(w.PrinterPort, c.newPort ? c.newPort : c.port);
        EXPECT_EQ(w.PrinterPortTXT, c.newPort ? c.newPort : c.portText);
    }
}

// files, view and w are declared before parameters, which is built from them, so they exist when
// it is constructed. The main file and a second document exist on the fake disk. The project list
// and the ini location serve the read tests.
struct DocumentRig {
    FakeFileSystem files;
    FakeMainWindowView view;
    Workbench w = documentChoices();
    DocumentParameters parameters {w, view, files};
    DocumentRig() {
        files.addFile("/docs/paper.tex");
        files.addFile("/docs/other.tex");
        files.addFile("/opt/orvo/US_PROJ.LST", "LaTeX\nLaTeX\n Plain TeX \n PlainTeX \n");
        w.languageFiles.projects = "/opt/orvo/US_PROJ.LST";
        w.iniDir = "/cfg/";
        w.iniName = "ORVO.INI";
    }
};

// write takes the options field into the workbench, trimmed, even for "gone.tex", which gets no
// parameter file. An existing parameter file under another case ("OTHER.ORVOPAR") is overwritten
// instead of a second file being created.
TEST(DocumentParameters, WritesOnlyForAnExistingMainFileAndTakesThePrinterOptionsField) {
    DocumentRig rig;
    rig.view.choices[ChoiceField::PrinterOptions] = "   -t letter";
    rig.parameters.write("gone.tex", "/docs/", "");
    EXPECT_EQ(rig.w.PrinterOptions, "-t letter") << "taken even when nothing is written";
    EXPECT_FALSE(rig.files.fileExists("/docs/gone.ORVOPAR"));
    rig.parameters.write("paper.tex", "/docs/", "/docs/other.tex");
    ASSERT_TRUE(rig.files.fileExists("/docs/paper.ORVOPAR"));
    EXPECT_EQ(*rig.files.readFile("/docs/paper.ORVOPAR"), parameterFileText(rig.w, "/docs/other.tex"));
    rig.files.addFile("/docs/OTHER.ORVOPAR", "old");
    rig.parameters.write("other.tex", "/docs/", "");
    EXPECT_NE(*rig.files.readFile("/docs/OTHER.ORVOPAR"), "old") << "the existing file, found in any case";
    EXPECT_FALSE(rig.files.fileExists("/docs/other.ORVOPAR"));
}

// read restores Format and shows it, shows the current file and the viewer text, and loads marks
// from the config section for the format "Plain TeX". PartMarks comes back with a trailing ";".
// CaptionTitleMarks, not set in the config, comes back as "Tables;Figures;".
TEST(DocumentParameters, ReadingShowsTheChoicesAndLoadsTheProjectMarks) {
    DocumentRig rig;
    Workbench stored = documentChoices();
    stored.Format = "Plain TeX";
    rig.files.addFile("/docs/paper.ORVOPAR", parameterFileText(stored, "/docs/other.tex"));
    IniDocument config;
    config.writeString("OrvoProject:PlainTeX", "InputMarks", "\\input");
    config.writeString("OrvoProject:PlainTeX", "PartMarks", "\\part");
    rig.files.addFile("/cfg/ORVO.INI", config.text());
    rig.w.Format = "LaTeX";
    rig.parameters.read();
    EXPECT_EQ(rig.w.Format, "Plain TeX");
    EXPECT_EQ(rig.view.choices[ChoiceField::Format], "Plain TeX");
    EXPECT_EQ(rig.view.currentFile, "/docs/other.tex");
    EXPECT_EQ(rig.view.choices[ChoiceField::Viewer], "xdvi (.dvi)");
    EXPECT_EQ(rig.w.projectSection, "OrvoProject:PlainTeX");
    EXPECT_EQ(rig.w.projectMarks.PartMarks, "\\part;");
    EXPECT_EQ(rig.w.projectMarks.CaptionTitleMarks, "Tables;Figures;");
}

// Without paper.ORVOPAR, Format keeps its value and the file destination is renamed after
// paper.tex. No project section is set.
TEST(DocumentParameters, DocumentWithoutParameterFileKeepsThePreviousChoices) {
    DocumentRig rig;
    rig.w.PrinterPort = "/out/old.ps";
    rig.w.PrinterPortTXT = "/out/old.ps";
    rig.parameters.read();
    EXPECT_EQ(rig.w.Format, "pdfLaTeX (.pdf)");
    EXPECT_EQ(rig.w.PrinterPort, "/docs/paper.ps");
    EXPECT_EQ(rig.view.choices[ChoiceField::PrinterPort], "/docs/paper.ps");
    EXPECT_EQ(rig.w.projectSection, "") << "no marks until a parameter file is read";
}

}  // namespace
}  // namespace orvo
