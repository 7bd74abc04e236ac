// MakeIndex's options line and its boxes and fields, both ways: what a box,
// a field or a typed line does to the others.
#include "dialogs/makeindex_options.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvo {
namespace {

using Step = std::function<void(MakeIndexOptions&)>;

// Steps are closures run later, in order, on each case's own object. A tick goes through
// setSwitch, so the clean-up runs after every step.
Step tick(IndexSwitch which, bool on) {
    return [=](MakeIndexOptions& o) { o.setSwitch(which, on); };
}
// A typed line replaces the whole line; the clean-up then reads the boxes and fields back from it.
Step type(const char* line) {
    return [=](MakeIndexOptions& o) { o.setLine(line); };
}
// Through setField, the switch moves to the line's end, or goes altogether when the text is empty.
Step fill(IndexField which, const char* text) {
    return [=](MakeIndexOptions& o) { o.setField(which, text); };
}
// A chooser cancelled: the field's switch is written anew from the field.
Step cancel(IndexField which) {
    // Writes the field's own text back, so every occurrence leaves and one returns at the end. For
    // example, " -t my.ilg -c" becomes " -c -t my.ilg". An empty field adds nothing.
    return [=](MakeIndexOptions& o) { o.setField(which, o.field(which)); };
}

// Switches are joined in kIndexSwitches order, not in the order ticked. Ticking -g then -l shows
// "-l-g", while the line reads " -g -l".
std::string boxes(const MakeIndexOptions& o) {
    std::string shown;
    for (IndexSwitch which : kIndexSwitches)
        if (o.isOn(which)) shown += switchText(which);
    return shown;
}

// After its steps, each case checks the line, the boxes and all four fields together, so a step
// that changes one view must leave the others matching.
TEST(MakeIndexOptions, TheLineTheBoxesAndTheFieldsStayInStep) {
    using S = IndexSwitch;
    using F = IndexField;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* line;
        const char* boxes;
        std::array<const char*, 4> fields;  // -p -s -t -o
    };
    // Tracing "quiet on and off again": the tick appends " -q", and unticking erases the word
    // without its blank, leaving " ". For " -l -q -l", the clean-up erases the second "-l" but
    // keeps the blank before it, giving " -l -q ".
    const Case cases[] = {
        {"quiet on", {tick(S::Quiet, true)}, " -q", "-q", {"", "", "", ""}},
        {"quiet on and off again leaves one blank", {tick(S::Quiet, true), tick(S::Quiet, false)}, " ", "",
         {"", "", "", ""}},
        {"boxes append in the order ticked", {tick(S::GermanSort, true), tick(S::LetterOrdering, true)}, " -g -l",
         "-l-g", {"", "", "", ""}},
        {"unticking removes that switch alone",
         {type(" -l -c -q"), tick(S::CompressBlanks, false)}, " -l -q", "-l-q", {"", "", "", ""}},
        {"a repeated switch keeps its first place, the box on", {type(" -l -q -l")}, " -l -q ", "-l-q",
         {"", "", "", ""}},
        {"typing a switch ticks its box", {type(" -r")}, " -r", "-r", {"", "", "", ""}},
        {"typing it away unticks it", {type(" -r -g"), type(" -g")}, " -g", "-g", {"", "", "", ""}},
        {"blanks in a row become one", {type("  -c    -r  ")}, " -c -r ", "-c-r", {"", "", "", ""}},
        {"a switch inside a word is no switch", {type(" -s my-list.ist")}, " -s my-list.ist", "",
         {"", "my-list.ist", "", ""}},
        {"unticking leaves a name holding the letters alone",
         {type(" -s x-q.ist -q"), tick(S::Quiet, false)}, " -s x-q.ist ", "", {"", "x-q.ist", "", ""}},
        {"a switch after a field's switch is no argument", {type(" -o -q")}, " -o -q", "-q", {"", "", "", ""}},
        {"a field's text that looks like a switch is quoted", {fill(F::Output, "-q")}, " -o \"-q\"", "",
         {"", "", "", "-q"}},
        {"an argument is never a switch", {type(" -s -l.ist -t \"-l\"")}, " -s -l.ist -t \"-l\"", "",
         {"", "-l.ist", "-l", ""}},
        {"a chosen style moves to the end, replacing the old one",
         {type(" -l -s mystyle.ist -q"), fill(F::Style, "other.ist")}, " -l -q -s other.ist", "-l-q",
         {"", "other.ist", "", ""}},
        {"a cancelled chooser moves its switch to the end", {type(" -t my.ilg -c"), cancel(F::Log)},
         " -c -t my.ilg", "-c", {"", "", "my.ilg", ""}},
        {"a cancelled chooser of an empty field adds nothing", {type(" -c"), cancel(F::Output)}, " -c", "-c",
         {"", "", "", ""}},
        {"the initial page typed in the line fills the field", {type(" -p 12")}, " -p 12", "", {"12", "", "", ""}},
        {"clearing the initial page removes switch and value", {type(" -p 12"), fill(F::InitialPage, "")}, " ", "",
         {"", "", "", ""}},
        {"an argument written onto its switch", {type(" -p7 -ofoo.ind")}, " -p7 -ofoo.ind", "",
         {"7", "", "", "foo.ind"}},
        {"a switch without argument at the end empties its field", {type(" -p 3"), type(" -p")}, " -p", "",
         {"", "", "", ""}},
        {"a switch taken out of the line leaves its field", {type(" -s a.ist"), type(" -q")}, " -q", "-q",
         {"", "a.ist", "", ""}},
        {"a name with a blank stays one word, quoted", {fill(F::Output, "my index.ind")},
         " -o \"my index.ind\"", "", {"", "", "", "my index.ind"}},
        {"blanks inside quotes are kept", {type(" -s \"a  b.ist\"  -l")}, " -s \"a  b.ist\" -l", "-l",
         {"", "a  b.ist", "", ""}},
        {"a field's every occurrence goes", {type(" -s a.ist -s b.ist"), fill(F::Style, "c.ist")}, " -s c.ist", "",
         {"", "c.ist", "", ""}},
        {"the fields read their switches in turn",
         {type(" -p 2 -s s.ist -t t.ilg -o o.ind -l -c -r -g -q")}, " -p 2 -s s.ist -t t.ilg -o o.ind -l -c -r -g -q",
         "-l-c-r-g-q", {"2", "s.ist", "t.ilg", "o.ind"}},
    };
    for (const Case& c : cases) {
        // A fresh object per case, with empty line and fields, so no case sees another's state.
        MakeIndexOptions options;
        for (const Step& step : c.steps) step(options);
        EXPECT_EQ(options.line(), c.line) << c.name;
        EXPECT_EQ(boxes(options), c.boxes) << c.name;
        // Fields are matched by position in kIndexFields, and a failure also names the field's
        // switch.
        for (IndexField which : kIndexFields)
            EXPECT_EQ(options.field(which), c.fields[std::size_t(which)]) << c.name << " " << switchText(which);
    }
}

}  // namespace
}  // namespace orvo
