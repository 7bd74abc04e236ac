#pragma once
// The printer options text as the printer options dialog edits it: switch
// texts from the printer's option file, each a switch with or without a
// value, joined by single blanks.
#include <string>
#include <string_view>

namespace orvo {

// Leading blanks go and every run of blanks becomes one; trailing blanks stay.
std::string normalizedOptions(std::string_view text);

// The first occurrence of `switchText` with its value (up to the first blank
// after the switch, or the end) deleted; the blanks around them stay.
// Nothing when the switch is absent or empty.
std::string withoutValuedSwitch(std::string_view text, std::string_view switchText);
// The same for every occurrence.
std::string withoutEveryValuedSwitch(std::string_view text, std::string_view switchText);
// The switch with its old value gone and, when `value` is not empty, the
// switch and `value` appended; normalised.
std::string withValuedSwitch(std::string_view text, std::string_view switchText, std::string_view value);

// Every occurrence of `flag` deleted (normalised).
std::string withoutFlag(std::string_view text, std::string_view flag);
// On: a blank and `flag` appended unless it occurs already. Off: every
// occurrence deleted. An empty flag changes nothing.
std::string withFlag(std::string_view text, std::string_view flag, bool on);

// The value that follows the first occurrence of `switchText`, up to the
// next blank, trimmed; empty when the switch does not occur.
std::string switchValue(std::string_view text, std::string_view switchText);

}  // namespace orvo
