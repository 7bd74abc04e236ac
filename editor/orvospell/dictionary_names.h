#pragma once
// Which Hunspell dictionary checks a spelling language of the spelling list
// ("US", "DE" ...). The system's dictionaries are named by language and
// country, as Debian's hunspell-* packages install them.
#include <string>
#include <string_view>

namespace orvo {

struct DictionaryChoice {
    std::string name;     // "en_US"
    bool known = true;    // false: the language was no value of the list
};

// A list value in any case gives its dictionary. A value that already has
// the form of a dictionary name ("en_AU", a list of the user's own) is taken
// as it is; anything else, the empty value too, gives en_US, not known.
DictionaryChoice dictionaryFor(std::string_view spellingLanguage);

}  // namespace orvo
