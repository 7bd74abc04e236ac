/*
 * Helpers that edit the printer options text as plain strings: they collapse blanks, delete or
 * replace a switch together with its value, add or delete a switch that has no value, and read the
 * value after a switch. Every search is a plain substring search, so a switch text matches
 * wherever it occurs. Only the blank a switch text ends with keeps "-p " from matching inside "-pp
 * 3". Each function returns a new string, and the callers normalise or keep blanks as each case
 * needs.
 */
#include "dialogs/printer_options_text.h"

#include "core/text.h"

namespace orvo {
namespace {

// A switch read from an option file carries its joining blank; one made
// of blanks only stands for no switch at all.
bool usable(std::string_view switchText) { return !trim(switchText).empty(); }

}  // namespace

// Runs collapse to their first blank, so one trailing blank survives: "-x   1  -r" becomes "-x 1
// -r", and "-x 1  " becomes "-x 1 ".
std::string normalizedOptions(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    std::string result;
    result.reserve(text.size() - start);
    for (char c : text.substr(start)) {
        if (c == ' ' && !result.empty() && result.back() == ' ') continue;
        result += c;
    }
    return result;
}

// The value ends at the first blank after the switch text. The erase stops before that blank, so
// the blank in front of the switch and the one after the value both stay: "-x 1 -r 3 -a" with "-r
// " gives "-x 1  -a". Without a later blank, everything from the switch to the end goes.
std::string withoutValuedSwitch(std::string_view text, std::string_view switchText) {
    std::string result(text);
    if (!usable(switchText)) return result;
    std::size_t at = result.find(switchText);
    if (at == std::string::npos) return result;
    std::size_t end = result.find(' ', at + switchText.size());
    result.erase(at, end == std::string::npos ? std::string::npos : end - at);
    return result;
}

// Each pass removes the first remaining occurrence. A usable switch is never empty, so the loop
// ends. Nothing is normalised here: "-c 2 -a -c 3" with "-c " gives " -a ".
std::string withoutEveryValuedSwitch(std::string_view text, std::string_view switchText) {
    std::string result(text);
    if (!usable(switchText)) return result;
    while (result.find(switchText) != std::string::npos) result = withoutValuedSwitch(result, switchText);
    return result;
}

// The old occurrence is removed first, so a replaced switch moves to the end. "-r 3 -x 1" with "-r
// " and "4" becomes " -x 1", then " -x 1 -r  4". The switch's own blank makes the double blank,
// and normalising gives "-x 1 -r 4".
std::string withValuedSwitch(std::string_view text, std::string_view switchText, std::string_view value) {
    std::string result = withoutValuedSwitch(text, switchText);
    if (usable(switchText) && !value.empty()) result += " " + std::string(switchText) + " " + std::string(value);
    return normalizedOptions(result);
}

// Only an empty flag is returned unchanged here, because withFlag filters blank-only flags before
// it calls this. The search resumes at the same position, since the erase shifts the following
// text into it.
std::string withoutFlag(std::string_view text, std::string_view flag) {
    std::string result(text);
    if (flag.empty()) return result;
    for (std::size_t at = result.find(flag); at != std::string::npos; at = result.find(flag, at))
        result.erase(at, flag.size());
    return normalizedOptions(result);
}

// The presence test is a plain substring search, so "-E" inside "-Ex" counts as present and is not
// appended again.
std::string withFlag(std::string_view text, std::string_view flag, bool on) {
    if (!usable(flag)) return std::string(text);
    if (!on) return withoutFlag(text, flag);
    if (text.find(flag) != std::string_view::npos) return std::string(text);
    return normalizedOptions(std::string(text) + " " + std::string(flag));
}

// The value starts right after the switch text, including the switch's trailing blank. So "-p " in
// "-a -p =5 -l 7" gives "=5". In "-a -p" the blank is missing, so nothing is found.
std::string switchValue(std::string_view text, std::string_view switchText) {
    if (!usable(switchText)) return {};
    std::size_t at = text.find(switchText);
    if (at == std::string_view::npos) return {};
    std::string_view rest = text.substr(at + switchText.size());
    return trim(rest.substr(0, rest.find(' ')));
}

}  // namespace orvo
