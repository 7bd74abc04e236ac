#pragma once
// The texts the system information is read from: /proc/meminfo ("Name:
// value kB" a line), /proc/cpuinfo ("name<tabs>: value" a line, a block per
// processor) and what a program prints about its version.
#include <string>
#include <string_view>

#include "platform/system_info.h"

namespace orvo {

// MemTotal, MemAvailable, SwapTotal and SwapFree in kilobytes. A figure
// that is missing, not a whole number or too large stays unknown; a line
// that does not have the form is skipped.
MemoryFigures parseMemInfo(std::string_view text);

// The first processor's "model name" (on some machines "Processor" or
// "cpu model"), without surrounding blanks; empty when there is none.
std::string cpuModelName(std::string_view text);

// The first line of a program's output, without surrounding blanks, with
// control characters dropped and cut after 200 bytes (before a character of
// UTF-8 text, never inside one): it is shown as one line of the report.
std::string firstOutputLine(std::string_view output);

// The kind of drive a file system of type `type` stands for; `removable`
// tells whether its block device says so. `blockDevice`: the source is a
// device node.
DriveKind driveKindOf(std::string_view type, bool blockDevice, bool removable);

}  // namespace orvo
