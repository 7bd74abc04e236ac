/*
 * Tables of format commands and display texts with the kind and extension each must give, plus one
 * workbench checked under a PDF and a DVI format.
 */
#include "core/output_kind.h"

#include <gtest/gtest.h>

#include "core/workbench.h"

namespace orvo {
namespace {

TEST(OutputKindTest, TheFormatsEngineDecidesBetweenPdfAndDvi) {
    struct Case {
        const char* format;
        OutputKind kind;
    };
    // Engines match whole program names only, so dvilualatex and mypdflatex give DVI; the quoted
    // path with a blank is one word whose base name is pdflatex, and an option in upper case still
    // overrides.
    const Case cases[] = {
        {"&web2cbin/pdflatex", OutputKind::Pdf},
        {"&web2cbin/pdflatex -synctex=1", OutputKind::Pdf},
        {"&web2cbin/lualatex", OutputKind::Pdf},
        {"&web2cbin/pdftex", OutputKind::Pdf},
        {"&web2cbin/luatex", OutputKind::Pdf},
        {"/usr/bin/xelatex", OutputKind::Pdf},
        {"PDFLATEX.EXE", OutputKind::Pdf},
        {"&web2cbin/latex", OutputKind::Dvi},
        {"&web2cbin/latex -src-specials", OutputKind::Dvi},
        {"&web2cbin/tex", OutputKind::Dvi},
        {"&web2cbin/etex", OutputKind::Dvi},
        {"&web2cbin/dvilualatex", OutputKind::Dvi},
        {"&web2cbin/dviluatex", OutputKind::Dvi},
        // The engine's own option wins over its name.
        {"&web2cbin/pdflatex -output-format=dvi", OutputKind::Dvi},
        {"&web2cbin/pdftex --output-format=DVI", OutputKind::Dvi},
        {"&web2cbin/latex -output-format=pdf", OutputKind::Pdf},
        // A name only containing an engine's is another program.
        {"/opt/mypdflatex", OutputKind::Dvi},
        {"\"/my tools/pdflatex\" -interaction=nonstopmode", OutputKind::Pdf},
        {"", OutputKind::Dvi},
        {"   ", OutputKind::Dvi},
    };
    for (const Case& c : cases) EXPECT_EQ(formatOutputKind(c.format), c.kind) << c.format;
    EXPECT_EQ(outputExtension(OutputKind::Pdf), ".PDF");
    EXPECT_EQ(outputExtension(OutputKind::Dvi), ".DVI");
}

TEST(OutputKindTest, TheOutputFileFollowsTheFormat) {
    Workbench w;
    // The blank in the folder and the quotes in the name pass through unchanged; only the ".tex"
    // extension is replaced.
    w.mainPath = "/my docs/";
    w.MainFileName = "paper \"one\".tex";
    w.FormatName = "&web2cbin/pdflatex";
    EXPECT_EQ(outputFileName(w), "/my docs/paper \"one\".PDF");
    w.FormatName = "&web2cbin/latex";
    EXPECT_EQ(outputFileName(w), "/my docs/paper \"one\".DVI");
}

TEST(OutputKindTest, APreviewersDisplayTextNamesWhatItShows) {
    struct Case {
        const char* text;
        std::optional<std::string> extension;
        OutputKind kind;
    };
    // Outer blanks are trimmed, the extension is upper-cased, and ".ps" is named yet still DVI;
    // texts without a closing bracket, with a blank inside the brackets or with only the dot name
    // nothing.
    const Case cases[] = {
        {"Evince (.pdf)", ".PDF", OutputKind::Pdf},
        {"  zathura (.PDF)  ", ".PDF", OutputKind::Pdf},
        {"xdvi (.dvi)", ".DVI", OutputKind::Dvi},
        {"gv (.ps)", ".PS", OutputKind::Dvi},
        {"xdvi", std::nullopt, OutputKind::Dvi},
        {"", std::nullopt, OutputKind::Dvi},
        {"viewer (.a b)", std::nullopt, OutputKind::Dvi},
        {"viewer (.pdf", std::nullopt, OutputKind::Dvi},
        {"viewer (.)", std::nullopt, OutputKind::Dvi},
    };
    // Every text is checked for its extension and for its previewer kind, which is PDF only when
    // the extension is ".PDF".
    for (const Case& c : cases) {
        EXPECT_EQ(namedExtension(c.text), c.extension) << c.text;
        EXPECT_EQ(previewerKind(c.text), c.kind) << c.text;
    }
}

}  // namespace
}  // namespace orvo
