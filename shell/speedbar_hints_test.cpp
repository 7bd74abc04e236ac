/*
 * Tests SpeedbarHints and pictureHint against a workbench with fixed choices. The fixture stores
 * the US button texts through takeStoredTexts. Each test then reads the hints that SpeedbarHints
 * builds from those stored texts and the current workbench fields. "(none)" stands for a button
 * that gets no hint.
 */
#include "shell/speedbar_hints.h"

#include <gtest/gtest.h>

#include <map>

#include "core/workbench.h"

namespace orvo {
namespace {

// The horizontal buttons' hints as the US texts give them.
std::string usHint(SpeedbarButton button) {
    // The Compile text has blanks on both sides, but the expected hints read "Compile with format:
    // LaTeX", so the blanks never reach the output.
    static const std::map<SpeedbarButton, std::string> hints = {
        {SpeedbarButton::MainFile, "Main TeX file"},   {SpeedbarButton::Edit, "Edit main TeX file"},
        {SpeedbarButton::Compile, " Compile with format "}, {SpeedbarButton::Preview, "Preview main TeX file"},
        {SpeedbarButton::Print, "Print main TeX file"}, {SpeedbarButton::SpellCheck, "Check spelling"},
    };
    auto it = hints.find(button);
    // Buttons missing from the map, such as LogFile, give an empty text.
    return it == hints.end() ? std::string() : it->second;
}

class SpeedbarHintsTest : public testing::Test {
protected:
    SpeedbarHintsTest() {
        w.mainPath = "/docs/my paper/";
        w.MainFileName = "paper.tex";
        w.Format = "LaTeX";
        w.ViewerTXT = "xdvi";
        w.PrinterTXT = "PostScript (dvips)";
        w.PrinterPortTXT = "Default printer";
        w.SpellLanguageText = "English (US)";
        hints.takeStoredTexts(usHint);
    }
    // hint() returns an optional; value_or lets a missing hint be compared as a plain string.
    std::string hint(SpeedbarButton button) const { return hints.hint(button, w).value_or("(none)"); }

    Workbench w;
    SpeedbarHints hints;
};

TEST_F(SpeedbarHintsTest, EachChoiceButtonNamesItsChoice) {
    // The expected text is mainPath followed directly by MainFileName, since mainPath already ends
    // in a slash.
    EXPECT_EQ(hint(SpeedbarButton::MainFile), "Main TeX file: /docs/my paper/paper.tex");
    EXPECT_EQ(hint(SpeedbarButton::Compile), "Compile with format: LaTeX");
    EXPECT_EQ(hint(SpeedbarButton::Preview), "Preview main TeX file: xdvi");
    EXPECT_EQ(hint(SpeedbarButton::SpellCheck), "Check spelling: English (US)");
    // The destination on a second line.
    EXPECT_EQ(hint(SpeedbarButton::Print), "Print main TeX file: PostScript (dvips) =>\nDefault printer");
}

TEST_F(SpeedbarHintsTest, TheOtherButtonsKeepTheirTranslatedHints) {
    // None of these buttons names a choice, so hint() must return no value; refreshHints then
    // leaves the view's own text on them.
    for (SpeedbarButton button : {SpeedbarButton::Edit, SpeedbarButton::LogFile, SpeedbarButton::Utilities,
                                  SpeedbarButton::Menu, SpeedbarButton::Quit})
        EXPECT_FALSE(hints.hint(button, w)) << int(button);
}

TEST_F(SpeedbarHintsTest, TheCurrentFileFollowsTheMainFile) {
    w.CurrentFileName = "/docs/my paper/chapter 1.tex";
    // A current file follows the main file after " + ". With both names cleared, only the label
    // and colon remain, even though mainPath is still set.
    EXPECT_EQ(hint(SpeedbarButton::MainFile), "Main TeX file: /docs/my paper/paper.tex + /docs/my paper/chapter 1.tex");
    w.MainFileName.clear();
    w.CurrentFileName.clear();
    EXPECT_EQ(hint(SpeedbarButton::MainFile), "Main TeX file: ");
}

TEST_F(SpeedbarHintsTest, AFilledHintIsNotTakenAsTheStoredText) {
    // The hints as a refresh left them, taken again without a language change.
    hints.takeStoredTexts([this](SpeedbarButton button) { return hint(button); });
    EXPECT_EQ(hint(SpeedbarButton::Compile), "Compile with format: LaTeX");
    // A new language's texts replace the stored ones.
    hints.take(SpeedbarButton::Compile, "Kompilieren mit Format");
    EXPECT_EQ(hint(SpeedbarButton::Compile), "Kompilieren mit Format: LaTeX");
}

TEST_F(SpeedbarHintsTest, TheHintsFollowEachChoice) {
    w.Format = "pdfLaTeX";
    w.ViewerTXT = "Evince";
    w.PrinterPortTXT = "/tmp/out.ps";
    w.SpellLanguageText = "Deutsch";
    EXPECT_EQ(hint(SpeedbarButton::Compile), "Compile with format: pdfLaTeX");
    EXPECT_EQ(hint(SpeedbarButton::Preview), "Preview main TeX file: Evince");
    EXPECT_EQ(hint(SpeedbarButton::Print), "Print main TeX file: PostScript (dvips) =>\n/tmp/out.ps");
    EXPECT_EQ(hint(SpeedbarButton::SpellCheck), "Check spelling: Deutsch");
}

TEST(SpeedbarPictureHintTest, ThePictureSaysWhatItsButtonsDo) {
    Workbench w;
    w.messageTexts[kPictureHintMessage] = "Klick: Hilfemenü";
    w.messageTexts[kPictureMovingHintMessage] = "Verschieben";
    EXPECT_EQ(pictureHint(w, false), "Klick: Hilfemenü");
    EXPECT_EQ(pictureHint(w, true), "Verschieben");
    // Without the texts of a language, the built-in ones.
    EXPECT_EQ(pictureHint(Workbench {}, false), "Click: help menu. Right-click: move the speedbar");
}

}  // namespace
}  // namespace orvo
