/*
 * Checks that console message lines replace the English log-list texts and take their counts, and
 * that a file without those lines, or with a blank one, keeps the English texts.
 */
#include "jobs/log_list_texts.h"

#include <gtest/gtest.h>

#include "core/ui_text_index.h"

namespace orvo {
namespace {

// UI-string lines with `text` on every console message line from entry 2 on.
std::vector<std::string> uiStringsWith(const std::vector<std::string>& texts) {
    // Looks up the UI-string lines of the "Tform16" window's messages. The vector reaches the last
    // of them, and every other line holds "x".
    std::vector<int> lines = windowMessageLines(uiTextIndex(), "Tform16");
    std::vector<std::string> uiStrings(std::size_t(lines.back() + 1), "x");
    for (std::size_t i = 0; i < texts.size(); ++i) uiStrings[std::size_t(lines[i + 2])] = texts[i];
    return uiStrings;
}

TEST(LogListTexts, TakesTheConsoleMessagesAndFillsInTheCounts) {
    LogListTexts texts = logListTexts(uiStringsWith({"Fehler ($s)", "Warnungen ($s)", "Schlechte Boxen ($s)", "Datei",
                                                     "Zeile", "Meldung"}));
    EXPECT_EQ(logGroupButtonText(texts, LogGroup::Errors, 1), "Fehler (1)");
    EXPECT_EQ(logGroupButtonText(texts, LogGroup::Warnings, 0), "Warnungen (0)");
    EXPECT_EQ(logGroupButtonText(texts, LogGroup::BadBoxes, 12), "Schlechte Boxen (12)");
    EXPECT_EQ(texts.fileColumn, "Datei");
    EXPECT_EQ(texts.lineColumn, "Zeile");
    EXPECT_EQ(texts.textColumn, "Meldung");
}

TEST(LogListTexts, AFileWithoutTheLinesKeepsTheEnglishTexts) {
    // A one-line file reaches none of the message lines.
    LogListTexts texts = logListTexts({"header"});
    EXPECT_EQ(logGroupButtonText(texts, LogGroup::BadBoxes, 2), "Bad boxes (2)");
    EXPECT_EQ(texts.textColumn, "Message");
    // A single blank entry in the Errors place leaves the English template.
    EXPECT_EQ(logGroupButtonText(logListTexts(uiStringsWith({" "})), LogGroup::Errors, 3), "Errors (3)");
}

}  // namespace
}  // namespace orvo
