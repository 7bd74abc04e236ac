#pragma once
// Which keys differ between two states of a configuration file: what a write
// pass changed, key by key.
#include <string>
#include <vector>

namespace orvo {

class IniDocument;

// "Section/Key" for every key whose value differs, or that only one of the
// two holds, in the order of `after` and then of `before`. Names compare
// as the file's readers compare them, without regard to case.
std::vector<std::string> changedKeys(const IniDocument& before, const IniDocument& after);

}  // namespace orvo
