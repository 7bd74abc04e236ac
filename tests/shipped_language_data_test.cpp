// The shipped UI-string and list files against the text index: every line a
// window binds holds a text in every language, and the list files name
// programs this machine has.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "core/command_markers.h"
#include "core/config_defaults.h"
#include "core/pair_list.h"
#include "core/text.h"
#include "core/text_decoding.h"
#include "core/ui_strings.h"
#include "core/ui_text_index.h"
#include "core/command_words.h"
#include "jobs/templates.h"
#include "tests/shipped_data.h"

namespace orvo {

// The text index as compiled into the program. One test parses this raw text to collect row
// errors; the other tests walk the entries that uiTextIndex gives.
extern const char kUiTextIndexText[];

namespace {

// The lines of a shipped file, which must be there and UTF-8.
std::vector<std::string> utf8Lines(const std::string& name) {
    // These checks use EXPECT, so an empty or non-UTF-8 file fails the test, but its lines are
    // still split and returned and the caller's own checks still run.
    std::string bytes = shippedFile(name);
    EXPECT_FALSE(bytes.empty()) << name;
    EXPECT_TRUE(isValidUtf8(bytes)) << name << " is shipped as UTF-8";
    return splitTextLines(bytes);
}

// Each window's lines: its controls, caption bar and message lines.
struct WindowRange {
    const char* window;
    int first;
    int last;
    int messages;
};
const WindowRange kRanges[] = {
    {"TForm1", 1, 174, 53},  {"TForm10", 176, 181, 0}, {"Tform16", 182, 185, 0}, {"TForm9", 186, 193, 0},
    {"Form5", 194, 218, 2},  {"TForm7", 219, 260, 10}, {"TForm6", 261, 268, 0},  {"Form21", 269, 329, 3},
    {"TForm3", 330, 337, 3}, {"TForm15", 338, 344, 0}, {"TForm8", 345, 354, 2},  {"TForm18", 355, 358, 0},
    {"TForm20", 359, 382, 8}, {"TForm14", 383, 389, 0}, {"TForm4", 390, 420, 7}, {"TForm11", 421, 430, 5},
    {"TForm12", 431, 439, 4}, {"TForm13", 440, 489, 8}, {"TForm17", 490, 501, 3}, {"TAboutBox", 502, 507, 0},
    {"Tfsplash", 508, 509, 0},
    // Past the designed ranges: texts the designed windows did not have, and
    // the words of the main window's result line.
    {"Tform16", 510, 519, 8}, {"JobResult", 520, 530, 11}, {"TForm1", 531, 531, 0},
    {"Form21", 532, 534, 0}, {"EditorStart", 535, 535, 1}, {"TForm1", 536, 536, 0},
    {"Boxes", 537, 552, 16}, {"Tform16", 553, 553, 0}, {"TForm1", 554, 554, 0},
    {"FileErrors", 555, 569, 15},
};

TEST(UiTextIndex, RejectsRowsItCannotUse) {
    std::vector<UiTextIndexError> errors;
    // Rows are numbered from 1 and every line counts, comments and blank lines included. So the
    // rejected rows are 4, 5, 6, 7 and 9, and rows 3 and 8 give the two entries. Row 8's fifth
    // field becomes item 1.
    std::vector<UiTextEntry> entries = parseUiTextIndex(
        "# comment\n"
        "\n"
        "12\tTForm1\tButton5\tHint\n"
        "13\tTForm1\tButton5\tTooltip\n"      // unknown kind
        "x\tTForm1\tButton5\tHint\n"          // no line number
        "0\tTForm1\tButton5\tHint\n"          // line 0 is the header
        "110\tTForm1\t-\tMessage\n"           // message without its entry
        "204\tForm5\tRadioGroup1\tItem\t1\n"
        "5\tTForm1\tCaption\n",               // too few fields
        &errors);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].line, 12);
    EXPECT_EQ(entries[0].kind, UiTextKind::Hint);
    EXPECT_EQ(entries[1].item, 1);
    std::vector<int> rows;
    for (const UiTextIndexError& error : errors) rows.push_back(error.row);
    EXPECT_EQ(rows, (std::vector<int> {4, 5, 6, 7, 9}));
}

TEST(UiTextIndex, EveryRowParsesAndLiesInItsWindowsRange) {
    std::vector<UiTextIndexError> errors;
    // Only the error list is used here; the parsed entries are checked below through uiTextIndex.
    parseUiTextIndex(kUiTextIndexText, &errors);
    for (const UiTextIndexError& error : errors) ADD_FAILURE() << "row " << error.row << ": " << error.text;

    // A window may own a second range past the designed ones.
    std::multimap<std::string, const WindowRange*> ranges;
    std::map<std::string, int> messages;
    for (const WindowRange& range : kRanges) {
        ranges.insert({range.window, &range});
        messages[range.window] += range.messages;
    }
    std::set<std::tuple<std::string, std::string, UiTextKind, int>> bindings;
    for (const UiTextEntry& entry : uiTextIndex()) {
        auto [first, last] = ranges.equal_range(entry.window);
        // ASSERT ends the whole test at the first entry whose window is missing from kRanges.
        ASSERT_NE(first, last) << "unknown window " << entry.window;
        bool inRange = std::any_of(first, last, [&](const auto& range) {
            return entry.line >= range.second->first && entry.line <= range.second->last;
        });
        EXPECT_TRUE(inRange) << entry.window << " " << entry.control << " line " << entry.line;
        // Message entries are exempt from the uniqueness check; every other binding of window,
        // control, kind and item may appear only once.
        if (entry.kind != UiTextKind::Message) {
            EXPECT_TRUE(bindings.insert({entry.window, entry.control, entry.kind, entry.item}).second)
                << entry.window << " binds " << entry.control << " twice";
        }
    }
    for (const auto& [window, count] : messages) {
        // The message lines must match the summed count and run on consecutive lines. For example,
        // Boxes has 16 messages in the 16 lines from 537 to 552, so they fill that range exactly.
        std::vector<int> lines = windowMessageLines(uiTextIndex(), window);
        EXPECT_EQ(int(lines.size()), count) << window;
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], lines[i - 1] + 1) << window << " messages are consecutive lines";
        // A window binds its controls, its messages or both.
        EXPECT_FALSE(windowTextEntries(uiTextIndex(), window).empty() && lines.empty()) << window;
    }
}

TEST(ShippedUiStrings, EveryBoundLineHasATextInEveryLanguage) {
    std::map<std::string, std::vector<std::string>> languages = {{"US.SCR", utf8Lines("US.SCR")},
                                                                 {"DE.SCR", utf8Lines("DE.SCR")}};
    for (const auto& [file, lines] : languages) {
        // ASSERT, because the loop below indexes lines by entry line number, up to 569.
        ASSERT_EQ(lines.size(), 570u) << file;
        UiHeader header = parseUiHeader(lines[0]);
        EXPECT_FALSE(header.name.empty()) << file;
        EXPECT_EQ(header.charsetName, "WESTERN") << file;
        for (const UiTextEntry& entry : uiTextIndex()) {
            // Index 0 is the header, so entry line N is read from index N.
            EXPECT_FALSE(trim(lines[entry.line]).empty())
                << file << " line " << entry.line << " (" << entry.window << " " << entry.control << ")";
        }
    }
    // A message that carries a value carries it in every language.
    const std::vector<std::string>& us = languages["US.SCR"];
    const std::vector<std::string>& de = languages["DE.SCR"];
    for (const UiTextEntry& entry : uiTextIndex()) {
        // A '$' marks a value carried in the text. The two languages must agree line by line on
        // whether one is there, but not on how many.
        bool usValue = us[entry.line].find('$') != std::string::npos;
        bool deValue = de[entry.line].find('$') != std::string::npos;
        EXPECT_EQ(usValue, deValue) << "line " << entry.line << ": " << us[entry.line] << " / " << de[entry.line];
    }
}

std::vector<ListPair> shippedPairs(const std::string& name) { return pairsFromLines(utf8Lines(name)); }

TEST(ShippedLists, EveryLanguageHasEveryListWithTheDefaultsFirst) {
    for (const char* language : {"US", "DE"}) {
        for (const char* kind : {"FRM", "PRN", "PRD", "VIEW", "BIBED", "SPELL", "UTILS", "PROJ"}) {
            std::string name = std::string(language) + "_" + kind + ".LST";
            std::vector<std::string> lines = utf8Lines(name);
            EXPECT_FALSE(lines.empty()) << name;
            // Lines pair up as display text then value, so an odd count leaves a display text with
            // no value.
            EXPECT_EQ(lines.size() % 2, 0u) << name << " ends with a display text without its value";
            for (const ListPair& pair : pairsFromLines(lines)) {
                EXPECT_FALSE(trim(pair.display).empty()) << name;
                EXPECT_FALSE(trim(pair.value).empty()) << name << " " << pair.display;
            }
        }
        // The SCRN and INTRO lists are not checked as pairs: only the line count of one and the
        // presence of the other.
        EXPECT_EQ(utf8Lines(std::string(language) + "_SCRN.LST").size(), 42u);
        EXPECT_FALSE(utf8Lines(std::string(language) + "_INTRO.LST").empty());
    }
    // The first-run choices are the lists' first pairs, so a language change
    // keeps them.
    struct Case {
        const char* list;
        std::string_view display;
        std::string_view value;
    };
    // Only the US lists are compared with the first-run defaults.
    const Case cases[] = {
        {"US_FRM.LST", defaults::FirstRunFormat, defaults::FirstRunFormatName},
        {"US_VIEW.LST", defaults::ViewerTXT, defaults::Viewer},
        {"US_PRN.LST", defaults::PrinterTXT, defaults::Printer},
    };
    for (const Case& c : cases) {
        std::vector<ListPair> pairs = shippedPairs(c.list);
        ASSERT_FALSE(pairs.empty()) << c.list;
        EXPECT_EQ(pairs[0].display, c.display) << c.list;
        EXPECT_EQ(pairs[0].value, c.value) << c.list;
    }
    // The PDF previewer of a first run is in the list too.
    std::vector<ListPair> viewers = shippedPairs("US_VIEW.LST");
    EXPECT_TRUE(std::ranges::any_of(viewers, [](const ListPair& p) {
        return p.display == defaults::ViewerOtherTXT && p.value == defaults::ViewerOther;
    }));
}

// A name containing a slash is checked as given. Otherwise each PATH folder is tried in turn,
// skipping empty entries, with /usr/bin:/bin used when PATH is unset. A match only means the file
// is executable for this process.
bool programOnPath(const std::string& program) {
    if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    for (const std::string& folder : split(path ? path : "/usr/bin:/bin", ':')) {
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

TEST(ShippedLists, FormatViewerAndPrinterCommandsNameInstalledPrograms) {
    for (const char* list : {"US_FRM.LST", "US_VIEW.LST", "US_PRN.LST", "DE_FRM.LST", "DE_VIEW.LST", "DE_PRN.LST"}) {
        for (const ListPair& pair : shippedPairs(list)) {
            // The four-DOS marker is stripped and the web2c prefix expanded to /usr/bin/ first, so
            // words[0] is the program as it would be run.
            std::string command = expandFormatWeb2cPrefix(stripFourDosMarker(pair.value), "/usr/bin/");
            std::vector<std::string> words = splitCommandLine(command);
            ASSERT_FALSE(words.empty()) << list << " " << pair.display;
            EXPECT_TRUE(programOnPath(words[0])) << list << ": " << words[0] << " (" << pair.display << ")";
            // A wrapper such as sh -c "exec evince ..." names its program too.
            for (std::size_t i = 1; i < words.size(); ++i) {
                // Each later word is split again, so a quoted script such as "exec evince ..."
                // yields exec and the program after it.
                std::vector<std::string> inner = splitCommandLine(words[i]);
                if (inner.size() > 1 && inner[0] == "exec") {
                    EXPECT_TRUE(programOnPath(inner[1])) << list << ": " << inner[1] << " (" << pair.display << ")";
                }
            }
        }
    }
}

TEST(ShippedLists, FormatGenerationListsNameTheSameLanguagesAndInstalledCompilers) {
    const std::vector<ListPair> us = shippedPairs("HYPHEN.LST");
    const std::vector<ListPair> de = shippedPairs("DE_HYPHEN.LST");
    ASSERT_EQ(us.size(), de.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < us.size(); ++i) {
        // The language name is the display text up to its first space. With no space, find gives
        // npos and substr keeps the whole text.
        const std::string name = us[i].display.substr(0, us[i].display.find(' '));
        EXPECT_EQ(de[i].display.substr(0, de[i].display.find(' ')), name) << "LANGUAGE.DAT's name in either language";
        // Both lists must pair each language with the same .tex file at the same position, so the
        // German list can differ only in its descriptions.
        EXPECT_EQ(de[i].value, us[i].value) << name;
        EXPECT_EQ(name, toLower(name)) << "babel's names are lower case";
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        EXPECT_TRUE(endsWith(us[i].value, ".tex")) << us[i].value;
    }
    for (const ListPair& compiler : shippedPairs("COMPILER.LST")) {
        EXPECT_TRUE(programOnPath(trim(compiler.display))) << compiler.display;
        // Each COMPILER.LST pair must name an installed program and have the value fmt.
        EXPECT_EQ(trim(compiler.value), "fmt") << compiler.display;
    }
}

}  // namespace
}  // namespace orvo
