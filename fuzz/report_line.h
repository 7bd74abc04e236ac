#pragma once
// What a line of the support report taken from outside text must be: one
// line of printable text without surrounding blanks, cut after at most 200
// bytes (a character started at byte 199 brings up to three more).
#include <string>

#include "fuzz/fuzz_input.h"

namespace orvo::fuzz {

inline void checkReportLine(const std::string& line) {
    check(line.size() <= 203, "the line is cut", line);
    for (char c : line) check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, "no control character", line);
    check(line.empty() || (line.front() != ' ' && line.back() != ' '), "no surrounding blanks", line);
}

}  // namespace orvo::fuzz
