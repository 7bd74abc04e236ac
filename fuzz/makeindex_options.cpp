// MakeIndex's options line as the user types it, then a field's new text
// and a box. The input is the line, then after NULs a field's text and a
// byte picking the field and the box.
// - After any change the boxes say which switches the line holds.
// - No blanks in a row outside quotes; a typed line is stable when typed again.
// - A field's text comes back from the line as it was given.
#include <string>

#include "core/text.h"
#include "dialogs/makeindex_options.h"
#include "fuzz/fuzz_input.h"

namespace {

using namespace orvo;

void checkBoxes(const MakeIndexOptions& options) {
    MakeIndexOptions again;
    again.setLine(options.line());
    for (IndexSwitch which : kIndexSwitches)
        fuzz::check(again.isOn(which) == options.isOn(which), "the boxes follow the line", options.line());
    fuzz::check(again.line() == options.line(), "a cleaned line is stable", options.line());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> parts = fuzz::splitParts(fuzz::asText(data, size), 3);
    const std::string picks = fuzz::part(parts, 2);
    const unsigned pick = picks.empty() ? 0 : static_cast<unsigned char>(picks[0]);

    MakeIndexOptions options;
    options.setLine(std::string(parts[0]));
    checkBoxes(options);

    // A field's text as a chooser gives it: one line, no NUL.
    std::string text = fuzz::part(parts, 1);
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\0') c = '_';
    text = trim(text);
    const IndexField field = kIndexFields[pick % kIndexFields.size()];
    options.setField(field, text);
    fuzz::check(options.field(field) == text, "a field's text reads back from the line", text);
    checkBoxes(options);

    const IndexSwitch box = kIndexSwitches[(pick / 4) % kIndexSwitches.size()];
    const bool on = pick & 0x80;
    options.setSwitch(box, on);
    fuzz::check(options.isOn(box) == on, "a box stays as set", options.line());
    fuzz::check(options.field(field) == text, "a box leaves the fields alone", options.line());
    checkBoxes(options);
    return 0;
}
