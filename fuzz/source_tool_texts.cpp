// What the Metafont and MetaPost dialogs make of typed and chosen text: the
// options line's input suffix and a source's base name in a file filter.
// - The suffix is "; input " or nothing, and nothing when the options (blanks
//   at the ends dropped) are "input" preceded by at least one character and
//   nothing else holds "input".
// - The filter word has the name's length and no separator or blank left.
#include <string>

#include "core/text.h"
#include "dialogs/metafont_dialog.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    const std::string_view text = fuzz::asText(data, size);
    const std::string suffix = metafontInputSuffix(text);
    fuzz::check(suffix.empty() || suffix == "; input ", "the suffix is one of two", text);
    const std::string trimmed = trim(std::string(text));
    if (trimmed == std::string(text) && trimmed.size() > 5 && trimmed.find("input") == trimmed.size() - 5)
        fuzz::check(suffix.empty(), "options ending in their only input get no suffix", text);

    const std::string word = filterPatternWord(text);
    fuzz::check(word.size() == text.size(), "the filter word keeps its length", text);
    fuzz::check(word.find_first_of("|; \t") == std::string::npos, "no separator is left", word);
    return 0;
}
