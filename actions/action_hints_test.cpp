/*
 * Tests that forOutputKind swaps DVI only as a whole word and only for a PDF. Also tests that
 * refresh fills the taken templates with the previewer and printer that fit the workbench's
 * format.
 */
#include "actions/action_hints.h"

#include <gtest/gtest.h>

#include "core/workbench.h"
#include "tests/fake_actions.h"

namespace orvo {
namespace {

TEST(ActionHintsTest, OnlyTheWordDviBecomesPdf) {
    struct Case {
        const char* hint;
        const char* pdf;
    };
    // The last two cases cover the whole-word rule and empty input. Every hint must come back
    // unchanged when the output is not a PDF.
    const Case cases[] = {
        {"Show DVI output using $s", "Show PDF output using $s"},
        {"Zeige DVI mit $s", "Zeige PDF mit $s"},
        {"DVI", "PDF"},
        {"DVIPS and xDVI stay", "DVIPS and xDVI stay"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forOutputKind(c.hint, true), c.pdf) << c.hint;
        EXPECT_EQ(forOutputKind(c.hint, false), c.hint) << c.hint;
    }
}

TEST(ActionHintsTest, APdfFormatsHintsNameThePdfAndItsPreviewer) {
    Workbench w;
    w.Viewer = "xdvi -unique";
    w.ViewerTXT = "xdvi (.dvi)";
    w.ViewerOther = "sh -c \"exec zathura \\\"$0.pdf\\\" \\\"$@\\\"\"";
    w.ViewerOtherTXT = "Zathura (.pdf)";
    w.PrinterTXT = "PostScript (dvips)";
    FakeActionsView view;
    view.hints[HintedButtons::Preview] = "Show DVI output using $s";
    view.hints[HintedButtons::Print] = "Print DVI output using $s";
    ActionHints hints(w, view);
    hints.takeTemplates();
    struct Case {
        const char* format;
        const char* preview;
        const char* print;
    };
    // The latex format keeps the DVI texts with ViewerTXT and PrinterTXT. The pdflatex format
    // makes a PDF, so its hints say PDF and name the previewer kept in ViewerOtherTXT and lpr
    // instead of the printer type.
    const Case cases[] = {
        {"&web2cbin/latex", "Show DVI output using xdvi (.dvi)", "Print DVI output using PostScript (dvips)"},
        {"&web2cbin/pdflatex", "Show PDF output using Zathura (.pdf)", "Print PDF output using lpr"},
    };
    // One ActionHints serves both cases, because refresh reads FormatName from the workbench on
    // each call, so changing the field between calls is enough.
    for (const Case& c : cases) {
        w.FormatName = c.format;
        hints.refresh();
        EXPECT_EQ(view.hints[HintedButtons::Preview], c.preview) << c.format;
        EXPECT_EQ(view.hints[HintedButtons::Print], c.print) << c.format;
    }
}

}  // namespace
}  // namespace orvo
