/*
 * Parses a tab-separated index compiled into the program into UiTextEntry rows, each holding a
 * line number, two non-empty names, a kind and, for Item and Message rows, an entry number.
 * `uiTextIndex` parses it once and shares the result. Window queries pick a window's non-message
 * entries ordered by line, or its message lines ordered by entry number. Those lines then index a
 * caller's `uiStrings` table, and `messageOr` swaps a blank or missing text for a fallback.
 */
#include "core/ui_text_index.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "core/text.h"

namespace orvo {

extern const char kUiTextIndexText[];  // generated from ui_text_index.tsv

namespace {

std::optional<int> number(std::string_view text) {
    int value = 0;
    // The whole field must be a decimal int; trailing characters or overflow give nullopt.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Kind names match case-sensitively, so "caption" is rejected.
std::optional<UiTextKind> kindNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, UiTextKind>, 6> kKinds {{
        {"Caption", UiTextKind::Caption},
        {"Hint", UiTextKind::Hint},
        {"Text", UiTextKind::Text},
        {"Item", UiTextKind::Item},
        {"Textlist", UiTextKind::Textlist},
        {"Message", UiTextKind::Message},
    }};
    for (const auto& [kindName, kind] : kKinds) {
        if (name == kindName) return kind;
    }
    return std::nullopt;
}

std::optional<UiTextEntry> parseRow(std::string_view row) {
    // Fields are split on tabs first and trimmed afterwards, so blanks inside a field stay; fields
    // past those used are ignored.
    std::vector<std::string> fields = split(row, '\t');
    if (fields.size() < 4) return std::nullopt;
    for (std::string& field : fields) field = trim(field);
    std::optional<int> line = number(fields[0]);
    std::optional<UiTextKind> kind = kindNamed(fields[3]);
    if (!line || *line < 1 || !kind || fields[1].empty() || fields[2].empty()) return std::nullopt;
    // Kinds other than Item and Message keep -1 as their entry number.
    UiTextEntry entry {*line, fields[1], fields[2], *kind, -1};
    bool needsItem = *kind == UiTextKind::Item || *kind == UiTextKind::Message;
    if (needsItem) {
        std::optional<int> item = fields.size() > 4 ? number(fields[4]) : std::nullopt;
        if (!item || *item < 0) return std::nullopt;
        entry.item = *item;
    }
    return entry;
}

}  // namespace

std::vector<UiTextEntry> parseUiTextIndex(std::string_view text, std::vector<UiTextIndexError>* errors) {
    std::vector<UiTextEntry> entries;
    int rowNumber = 0;
    // Row numbers count every line, comments and blanks included, so a reported error points at
    // its line in the source text.
    for (const std::string& row : split(text, '\n')) {
        ++rowNumber;
        std::string content = trim(row);
        if (content.empty() || content.front() == '#') continue;
        // `parseRow` gets the untrimmed row so tab positions decide the fields; the trimmed
        // `content` is only the skip test and error text.
        if (std::optional<UiTextEntry> entry = parseRow(row)) {
            entries.push_back(std::move(*entry));
        } else if (errors) {
            errors->push_back({rowNumber, content});
        }
    }
    return entries;
}

const std::vector<UiTextEntry>& uiTextIndex() {
    // A function-local static is built once, with initialization the language makes thread-safe;
    // parse errors are dropped here.
    static const std::vector<UiTextEntry> index = parseUiTextIndex(kUiTextIndexText);
    return index;
}

std::vector<UiTextEntry> windowTextEntries(const std::vector<UiTextEntry>& index, std::string_view window) {
    std::vector<UiTextEntry> entries;
    for (const UiTextEntry& entry : index) {
        if (entry.window == window && entry.kind != UiTextKind::Message) entries.push_back(entry);
    }
    // A stable sort keeps source order among entries sharing a line number.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const UiTextEntry& a, const UiTextEntry& b) { return a.line < b.line; });
    return entries;
}

std::vector<int> windowMessageLines(const std::vector<UiTextEntry>& index, std::string_view window) {
    std::vector<std::pair<int, int>> byEntry;  // entry number, line
    for (const UiTextEntry& entry : index) {
        if (entry.window == window && entry.kind == UiTextKind::Message) byEntry.emplace_back(entry.item, entry.line);
    }
    // Pairs sort by entry number, then by line, so a duplicated entry number keeps both lines in
    // line order.
    std::sort(byEntry.begin(), byEntry.end());
    std::vector<int> lines;
    for (const auto& [item, line] : byEntry) lines.push_back(line);
    return lines;
}

std::vector<std::string> messagesFromLines(const std::vector<int>& lines, const std::vector<std::string>& uiStrings) {
    std::vector<std::string> messages;
    // Lines {3, 9} with five strings give {uiStrings[3], " "}; the blank later trims to empty, so
    // `messageOr` falls back.
    for (int line : lines) messages.push_back(line < int(uiStrings.size()) ? uiStrings[line] : std::string(" "));
    return messages;
}

std::vector<std::string> windowMessages(std::string_view window, const std::vector<std::string>& uiStrings) {
    return messagesFromLines(windowMessageLines(uiTextIndex(), window), uiStrings);
}

std::string messageOr(const std::vector<std::string>& messages, std::size_t entry, std::string_view fallback) {
    // An entry past the end and an all-blank text both yield `fallback`.
    std::string text = entry < messages.size() ? trim(messages[entry]) : std::string();
    return text.empty() ? std::string(fallback) : text;
}

std::string windowMessage(std::string_view window, const std::vector<std::string>& uiStrings, std::size_t entry,
                          std::string_view fallback) {
    // Filters and sorts the whole index again on every call.
    return messageOr(windowMessages(window, uiStrings), entry, fallback);
}

}  // namespace orvo
