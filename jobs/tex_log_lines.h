#pragma once
// The lines of a TeX log as TeX meant them. TeX breaks every line it writes
// after max_print_line bytes, so a line of exactly that length goes on in
// the next one; when what it wrote ended right at the break, the line break
// it wrote itself follows as an empty line, which belongs to the same line.
// The statistics at the end ("Here is how much of TeX's memory you used:",
// "PDF statistics:") go to the log unbroken: their lines are never joined,
// whatever their length.
#include <cstddef>
#include <string>
#include <string_view>

namespace orvo {

class TexLogLines {
public:
    TexLogLines(std::string_view log, std::size_t maxPrintLine);

    // The next line, without its CR LF or LF; false at the end of the log.
    // The text stays valid until the next call.
    bool next(std::string_view& line);
    // Where the line last returned starts in the log, counted from 1.
    int firstLogLine() const { return firstLogLine_; }
    // Log lines read so far.
    int logLinesRead() const { return logLinesRead_; }

private:
    std::string_view nextPhysical();

    std::string_view rest_;
    std::size_t maxPrintLine_;
    std::string joined_;
    bool inStatistics_ = false;
    int firstLogLine_ = 0;
    int logLinesRead_ = 0;
};

}  // namespace orvo
