#pragma once
// Messages and hints that carry values: "Show DVI output using $s".
#include <initializer_list>
#include <string>
#include <string_view>

namespace orvo {

// The first "$" and the character after it (if any) replaced by `value`;
// later "$" signs stay. A template without "$" is returned unchanged.
std::string fillOneValueTemplate(std::string_view templateText, std::string_view value);

// The same for several values: the first placeholder takes the first value,
// the next one the second, and so on. Placeholders are searched in the
// template only, so a "$" inside a value (a file name) stays as it is.
std::string fillValueTemplate(std::string_view templateText, std::initializer_list<std::string_view> values);

}  // namespace orvo
