#include "dialogs/makeindex_options.h"

#include <optional>
#include <string_view>
#include <vector>

#include "core/command_words.h"

namespace orvo {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A word of the line: where it starts and ends, quotes included.
struct Span {
    std::size_t begin;
    std::size_t end;
};

std::vector<Span> wordsOf(std::string_view line) {
    std::vector<Span> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        bool quoted = false;
        for (; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '"') ++i;
            else if (line[i] == '"') quoted = !quoted;
            else if (isBlank(line[i]) && !quoted) break;
        }
        words.push_back({begin, i});
    }
    return words;
}

// A switch of the line: the switch word and, for a field, its argument,
// which is the rest of the word ("-p12") or the next word ("-p 12").
struct Found {
    Span span;
    std::string argument;
};

// One of MakeIndex's switches as a word of its own: never a field's
// argument, so typing " -p -l" ticks the box; a text such as "-l" in a
// field is written in quotes.
bool isSwitchWord(std::string_view word) {
    for (std::string_view each : {"-l", "-c", "-r", "-g", "-q", "-p", "-s", "-t", "-o"})
        if (word == each) return true;
    return false;
}

// Every occurrence of `text` as a switch, in order. An argument is never
// taken for a switch.
std::vector<Found> occurrences(const std::string& line, std::string_view text, bool takesArgument) {
    static constexpr std::string_view kFieldSwitches[] = {"-p", "-s", "-t", "-o"};
    std::vector<Found> found;
    const std::vector<Span> words = wordsOf(line);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = std::string_view(line).substr(words[i].begin, words[i].end - words[i].begin);
        std::optional<std::string_view> fieldSwitch;
        for (std::string_view each : kFieldSwitches)
            if (word.substr(0, 2) == each) fieldSwitch = each;
        const bool separate = fieldSwitch && word.size() == 2 && i + 1 < words.size() &&
                              !isSwitchWord(std::string_view(line).substr(words[i + 1].begin,
                                                                          words[i + 1].end - words[i + 1].begin));
        if (word == text || (takesArgument && fieldSwitch == text)) {
            Found hit {words[i], {}};
            if (takesArgument) {
                std::string_view raw = word.substr(2);
                if (separate) {
                    hit.span.end = words[i + 1].end;
                    raw = std::string_view(line).substr(words[i + 1].begin, words[i + 1].end - words[i + 1].begin);
                }
                std::vector<std::string> unquoted = splitCommandLine(raw);
                hit.argument = unquoted.empty() ? std::string() : unquoted[0];
            }
            found.push_back(hit);
        }
        if (separate) ++i;
    }
    return found;
}

void erase(std::string& line, const std::vector<Found>& found, bool withFollowingBlank) {
    for (auto each = found.rbegin(); each != found.rend(); ++each) {
        std::size_t end = each->span.end;
        if (withFollowingBlank && end < line.size() && isBlank(line[end])) ++end;
        line.erase(each->span.begin, end - each->span.begin);
    }
}

// Blanks in a row become one; blanks inside quotes belong to a name.
std::string singleBlanks(const std::string& line) {
    std::string result;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
            result += line.substr(i, 2);
            ++i;
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (!quoted && isBlank(c) && !result.empty() && isBlank(result.back())) continue;
        result += c;
    }
    return result;
}

// `words` at the end of the line, as words of their own: a quote the user
// left open is closed first, or it would take them in.
void append(std::string& line, const std::string& words) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '"') ++i;
        else if (line[i] == '"') quoted = !quoted;
    }
    // A backslash right before the closing quote would make it a quote of
    // the name.
    if (quoted) line += line.back() == '\\' ? " \"" : "\"";
    line += words;
}

}  // namespace

const char* switchText(IndexSwitch which) {
    static constexpr const char* kTexts[] = {"-l", "-c", "-r", "-g", "-q"};
    return kTexts[std::size_t(which)];
}

const char* switchText(IndexField which) {
    static constexpr const char* kTexts[] = {"-p", "-s", "-t", "-o"};
    return kTexts[std::size_t(which)];
}

void MakeIndexOptions::applySwitch(IndexSwitch which, bool on) {
    on_[std::size_t(which)] = on;
    if (on) append(line_, std::string(" ") + switchText(which));
    else erase(line_, occurrences(line_, switchText(which), false), false);
}

void MakeIndexOptions::setSwitch(IndexSwitch which, bool on) {
    applySwitch(which, on);
    cleanUp();
}

void MakeIndexOptions::setLine(std::string line) {
    line_ = std::move(line);
    cleanUp();
}

void MakeIndexOptions::setField(IndexField which, std::string text) {
    fields_[std::size_t(which)] = std::move(text);
    const std::string& value = fields_[std::size_t(which)];
    // Every occurrence goes, so that the field alone says what MakeIndex gets.
    erase(line_, occurrences(line_, switchText(which), true), true);
    if (!value.empty()) append(line_, std::string(" ") + switchText(which) + " " +
                                         (isSwitchWord(value) ? quoteWord(value) : quoteWordIfNeeded(value)));
    cleanUp();
}

void MakeIndexOptions::cleanUp() {
    // The boxes follow the line. A box ticked here adds nothing: the line
    // has the switch already, and a copy would only leave a blank behind.
    for (IndexSwitch which : kIndexSwitches)
        on_[std::size_t(which)] = !occurrences(line_, switchText(which), false).empty();
    for (IndexSwitch which : kIndexSwitches) {
        if (!isOn(which)) continue;
        std::vector<Found> found = occurrences(line_, switchText(which), false);
        if (found.size() > 1) erase(line_, {found.begin() + 1, found.end()}, false);
    }
    line_ = singleBlanks(line_);
    for (IndexField which : kIndexFields) {
        std::vector<Found> found = occurrences(line_, switchText(which), true);
        if (!found.empty()) fields_[std::size_t(which)] = found.front().argument;
    }
}

}  // namespace orvo
