/*
 * Parses the text of /proc/meminfo and /proc/cpuinfo and the version output of programs into
 * report figures, and maps a file system type to a drive kind. Both /proc parsers go through
 * forEachField, which splits each line at its first colon and trims both halves. trimmed strips
 * spaces, tabs and carriage returns, so CR LF line ends parse like LF. Names and values are views
 * into the input text until a result string is built.
 */
#include "platform/linux/system_info_text.h"

#include <array>
#include <charconv>

namespace orvo {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Text made only of blanks gives an empty view rather than an inverted range.
std::string_view trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Calls `take(name, value)` for each "name: value" line of `text`, both
// trimmed, until it returns false.
template <typename Take>
void forEachField(std::string_view text, Take take) {
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read, after which the text becomes empty and the
        // loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::size_t colon = line.find(':');
        // Lines without a colon are skipped. The first colon splits the line, so a value may
        // itself contain colons.
        if (colon == std::string_view::npos) continue;
        if (!take(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)))) return;
    }
}

// "16314544 kB" (the unit may be missing): the number, when it is one.
std::optional<std::uint64_t> kilobytes(std::string_view value) {
    // For "16314544 kB" the digits end at index 8, giving the number "16314544" and the unit "kB".
    // "-5 kB" has no leading digits and fails; "12x kB" leaves the unit "x kB" and fails.
    std::size_t digits = value.find_first_not_of("0123456789");
    std::string_view number = value.substr(0, digits);
    std::string_view unit = digits == std::string_view::npos ? std::string_view() : trimmed(value.substr(digits));
    if (number.empty() || !(unit.empty() || unit == "kB")) return std::nullopt;
    std::uint64_t result = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
    // A number too large for 64 bits gives result_out_of_range, so the figure stays unknown.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return result;
}

}  // namespace

MemoryFigures parseMemInfo(std::string_view text) {
    MemoryFigures figures;
    const std::array<std::pair<std::string_view, std::optional<std::uint64_t>*>, 4> wanted = {{
        {"MemTotal", &figures.totalKb},
        {"MemAvailable", &figures.availableKb},
        {"SwapTotal", &figures.swapTotalKb},
        {"SwapFree", &figures.swapFreeKb},
    }};
    forEachField(text, [&](std::string_view name, std::string_view value) {
        for (const auto& [key, figure] : wanted) {
            // Only an empty figure is filled. A first line that parses keeps its value; a damaged
            // one leaves the figure empty, so a later line of that name may still fill it.
            if (name == key && !*figure) *figure = kilobytes(value);
        }
        return true;
    });
    return figures;
}

std::string cpuModelName(std::string_view text) {
    std::string model;
    forEachField(text, [&](std::string_view name, std::string_view value) {
        if ((name == "model name" || name == "Processor" || name == "cpu model") && !value.empty()) {
            model = firstOutputLine(value);
            // Returning false ends the walk at the first non-empty model. The value goes through
            // firstOutputLine to drop control characters and cap its length.
            return false;
        }
        return true;
    });
    return model;
}

std::string firstOutputLine(std::string_view output) {
    constexpr std::size_t kLongest = 200;
    std::string_view line = trimmed(output.substr(0, output.find('\n')));
    std::string shown;
    for (char c : line) {
        auto byte = static_cast<unsigned char>(c);
        // Control bytes and DEL are dropped wherever they stand; for "\x1b[1m" only the ESC byte
        // goes.
        if (byte < 0x20 || byte == 0x7f) continue;
        // Cut before a character, never inside one (of at most four bytes).
        bool continuation = (byte & 0xC0) == 0x80;
        // Past 200 bytes a lead or ASCII byte stops the copy, while continuation bytes are still
        // taken up to 203 bytes. For 199 'x' and then two "ä", the first "ä" brings the size to
        // 201 and the next lead byte stops it.
        if (shown.size() >= kLongest && (!continuation || shown.size() >= kLongest + 3)) break;
        shown += c;
    }
    // Trimmed again, because dropping control characters can leave blanks at the ends.
    return std::string(trimmed(shown));
}

DriveKind driveKindOf(std::string_view type, bool blockDevice, bool removable) {
    // The disc types come first, so an optical drive's removable flag does not change its kind.
    if (type == "iso9660" || type == "udf") return DriveKind::Disc;
    constexpr std::array<std::string_view, 9> remote = {"nfs", "nfs4", "cifs", "smb3", "smbfs",
                                                        "sshfs", "fuse.sshfs", "9p", "afs"};
    for (std::string_view kind : remote) {
        if (type == kind) return DriveKind::Remote;
    }
    if (type == "tmpfs" || type == "ramfs") return DriveKind::RamDisk;
    // Only a device node can be Fixed or Removable; any other unlisted type, such as overlay or
    // proc, is Unknown.
    if (blockDevice) return removable ? DriveKind::Removable : DriveKind::Fixed;
    return DriveKind::Unknown;
}

}  // namespace orvo
