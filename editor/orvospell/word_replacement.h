#pragma once
// Replacing one word of a file's text, byte for byte: only the word's bytes
// change, line ends and every other byte stay as they were.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// `text` with `word` at `offset` replaced; nothing when the bytes there are
// not `word` (the file changed since it was read).
std::optional<std::string> replaceWordAt(std::string_view text, std::size_t offset, std::string_view word,
                                         std::string_view replacement);

}  // namespace orvo
