/*
 * Picks the icon for a utilities-list entry from its value text alone, checking in order: an exact
 * keyword, a web or mail address at the start or as the last word, a folder, then the first word
 * of the command's program part. The first test that matches decides, so an "xdg-open" line ending
 * in an address shows Address even though it names the opener. Anything no test claims is a
 * Document.
 */
#include "actions/utility_icons.h"

#include <algorithm>
#include <string>

#include "actions/utility_dispatch.h"
#include "core/text.h"

namespace orvo {
namespace {

UtilityIcon keywordIcon(UtilityKeyword keyword) {
    switch (keyword) {
        case UtilityKeyword::BibTeX: return UtilityIcon::Bibliography;
        case UtilityKeyword::MakeIndex: return UtilityIcon::Index;
        case UtilityKeyword::Metafont: return UtilityIcon::Font;
        case UtilityKeyword::Metapost:
        case UtilityKeyword::Graph: return UtilityIcon::Drawing;
        case UtilityKeyword::MakeFormat: return UtilityIcon::Format;
        case UtilityKeyword::ConversionTools: return UtilityIcon::Conversion;
        case UtilityKeyword::Cleanup: return UtilityIcon::Cleanup;
        case UtilityKeyword::Project: return UtilityIcon::Outline;
        case UtilityKeyword::Run: return UtilityIcon::Run;
        case UtilityKeyword::ManualPage:
        case UtilityKeyword::HelpDocument: return UtilityIcon::Documentation;
        case UtilityKeyword::Advanced: return UtilityIcon::Settings;
    }
    // Reached only for a value outside the enumerators listed in the switch.
    return UtilityIcon::Document;
}

bool isAddress(std::string_view text) {
    std::string lower = toLower(text);
    for (std::string_view scheme : {"http://", "https://", "ftp://", "mailto:", "www."}) {
        if (lower.starts_with(scheme)) return true;
    }
    return false;
}

// The last word of a template: what an opener such as "xdg-open &mainpath"
// opens.
std::string_view lastWord(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Trailing blanks are stripped first, so "xdg-open &mainpath " still yields "&mainpath" rather
    // than an empty word.
    std::size_t blank = text.rfind(' ');
    return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

}  // namespace

UtilityIcon utilityIconOf(std::string_view value) {
    if (auto keyword = utilityKeyword(value)) return keywordIcon(*keyword);
    // Drops leading blanks; an all-blank value gives npos, which min clamps to the length, leaving
    // an empty view.
    std::string_view trimmed = value.substr(std::min(value.find_first_not_of(' '), value.size()));
    if (isAddress(trimmed)) return UtilityIcon::Address;
    std::string_view opened = lastWord(trimmed);
    if (isAddress(opened)) return UtilityIcon::Address;
    // Example: "xdg-open &MainPath " loses its trailing blank in lastWord, and its lower-cased
    // last word "&mainpath" makes a Folder.
    if (opened.ends_with('/') || toLower(opened).ends_with("&mainpath")) return UtilityIcon::Folder;
    std::string program = splitUtilityTemplate(trimmed).program;
    std::string_view firstWord = std::string_view(program).substr(0, program.find(' '));
    // An opener in front of a document shows the document, not the opener.
    if (firstWord == "xdg-open") return UtilityIcon::Document;
    std::string kind = utilityKind(firstWord);
    // Only these kinds count as something to run; any other non-empty kind, such as a document's
    // extension, falls through to Document.
    if (kind == ".BAT" || kind == ".BTM" || kind == ".EXE" || kind == ".COM" || kind == ".SH") return UtilityIcon::Run;
    if (kind.empty() && !firstWord.empty()) return UtilityIcon::Run;  // a program named without extension
    return UtilityIcon::Document;
}

}  // namespace orvo
