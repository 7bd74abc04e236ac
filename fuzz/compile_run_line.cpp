// A line of job output as the console window reads it for the compile's
// run: the input is one line.
// - A note is a prefix of the line, starts with "Run " and is followed by ":".
// - A note has no line break and is at most a few dozen bytes.
#include "fuzz/fuzz_input.h"
#include "jobs/compile_run_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using orvo::fuzz::check;
    std::string_view line = orvo::fuzz::asText(data, size);
    std::optional<std::string> note = orvo::compileRunNote(line);
    if (!note) return 0;
    check(line.starts_with(*note), "the note is the line's start", *note);
    check(note->starts_with("Run "), "the note names a run", *note);
    check(line.size() > note->size() && line[note->size()] == ':', "a colon follows the note", *note);
    check(note->find_first_of("\r\n") == std::string::npos, "the note is one line", *note);
    check(note->size() <= 32, "the note is short", *note);
    return 0;
}
