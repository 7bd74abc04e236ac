/*
 * Maps a spelling-list value to a Hunspell dictionary name. The input is trimmed and looked up
 * case-insensitively in a fixed table. If it is not there, it is taken as it is when it has the
 * shape of a dictionary name. Otherwise the result is en_US, marked not known.
 */
#include "editor/orvospell/dictionary_names.h"

#include <cctype>

#include "core/text.h"

namespace orvo {
namespace {

struct Pair {
    const char* value;
    const char* dictionary;
};

// The values of the shipped spelling lists.
constexpr Pair kDictionaries[] = {
    {"US", "en_US"}, {"UK", "en_GB"}, {"DE", "de_DE"}, {"CH", "de_CH"}, {"AT", "de_AT"}, {"FR", "fr_FR"},
    {"NL", "nl_NL"}, {"ES", "es_ES"}, {"IT", "it_IT"}, {"PT", "pt_PT"}, {"BR", "pt_BR"}, {"PL", "pl_PL"},
    {"CZ", "cs_CZ"}, {"SE", "sv_SE"}, {"DK", "da_DK"}, {"NO", "nb_NO"},
};

// "ll_CC" or "lll_CC": letters around one underscore.
bool looksLikeDictionaryName(std::string_view text) {
    std::size_t at = text.find('_');
    // The underscore must sit at index 2 or 3 with exactly two characters after it, so "en_AU"
    // passes (at 2, size 5) and "en_" fails (size 3, not 5); no underscore gives npos, which fails
    // too.
    if (at < 2 || at > 3 || text.size() != at + 3) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != at && !std::isalpha(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

}  // namespace

DictionaryChoice dictionaryFor(std::string_view spellingLanguage) {
    std::string value = trim(spellingLanguage);
    for (const Pair& pair : kDictionaries)
        if (equalsIgnoringCase(value, pair.value)) return {pair.dictionary, true};
    if (looksLikeDictionaryName(value)) return {value, true};
    return {"en_US", false};
}

}  // namespace orvo
