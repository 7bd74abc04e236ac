#pragma once
// MakeIndex's options line kept in step with the index options: five switch
// boxes (-l -c -r -g -q) and four fields with an argument (-p -s -t -o).
// The line is read word by word (blanks separate words, double quotes group
// them), so a switch is a word of its own and a file name holding "-l" or a
// blank is never taken apart.
#include <array>
#include <string>

namespace orvo {

// In the order the clean-up pass treats them.
enum class IndexSwitch { LetterOrdering, CompressBlanks, NoRangeMerge, GermanSort, Quiet };
enum class IndexField { InitialPage, Style, Log, Output };

inline constexpr std::array<IndexSwitch, 5> kIndexSwitches {IndexSwitch::LetterOrdering, IndexSwitch::CompressBlanks,
                                                            IndexSwitch::NoRangeMerge, IndexSwitch::GermanSort,
                                                            IndexSwitch::Quiet};
inline constexpr std::array<IndexField, 4> kIndexFields {IndexField::InitialPage, IndexField::Style, IndexField::Log,
                                                         IndexField::Output};

// "-l", "-p" ...
const char* switchText(IndexSwitch which);
const char* switchText(IndexField which);

class MakeIndexOptions {
public:
    const std::string& line() const { return line_; }
    bool isOn(IndexSwitch which) const { return on_[std::size_t(which)]; }
    const std::string& field(IndexField which) const { return fields_[std::size_t(which)]; }

    // A box ticked: " -x" is appended; unticked: each "-x" word goes, the
    // blanks around it stay.
    void setSwitch(IndexSwitch which, bool on);
    // The line as typed: the boxes follow it, a repeated switch goes, blanks
    // in a row become one and the fields take the switches' arguments.
    void setLine(std::string line);
    // A field's new text: its switch and argument go from the line and, when
    // the text is not empty, " -x " and the text come at the end.
    void setField(IndexField which, std::string text);

private:
    void applySwitch(IndexSwitch which, bool on);
    void cleanUp();

    std::string line_;
    std::array<bool, 5> on_ {};
    std::array<std::string, 4> fields_ {};
};

}  // namespace orvo
