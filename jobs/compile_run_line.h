#pragma once
// The compile script says "Run 2 of at most 5: paper.toc changed" before
// each rerun; the console window shows the run in its title while the
// compile goes on.
#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// "Run N of at most M" when `line` starts a rerun so, N and M whole numbers
// of at most four digits followed by ":"; nothing for any other line.
std::optional<std::string> compileRunNote(std::string_view line);

}  // namespace orvo
