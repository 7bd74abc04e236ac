// The /proc/meminfo reader on any bytes.
// - A figure read, written back as its line alone, reads the same.
// - The first line of a name counts: a later line does not change a figure.
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/linux/system_info_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    using Figure = std::optional<std::uint64_t> MemoryFigures::*;
    const std::pair<const char*, Figure> fields[] = {
        {"MemTotal", &MemoryFigures::totalKb},
        {"MemAvailable", &MemoryFigures::availableKb},
        {"SwapTotal", &MemoryFigures::swapTotalKb},
        {"SwapFree", &MemoryFigures::swapFreeKb},
    };
    std::string_view text = fuzz::asText(data, size);
    MemoryFigures figures = parseMemInfo(text);
    std::string later(text);
    for (const auto& [name, figure] : fields) {
        later += std::string("\n") + name + ": 1 kB";
        if (!(figures.*figure)) continue;
        std::string line = std::string(name) + ": " + std::to_string(*(figures.*figure)) + " kB\n";
        fuzz::check(parseMemInfo(line).*figure == figures.*figure, "a figure written back reads the same", line);
    }
    MemoryFigures more = parseMemInfo(later);
    for (const auto& [name, figure] : fields) {
        if (figures.*figure) fuzz::check(more.*figure == figures.*figure, "a later line changes nothing", name);
    }
    return 0;
}
