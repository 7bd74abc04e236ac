// The printer options text as the dialog edits it: switches with and
// without values, appended, replaced and deleted.
#include "dialogs/printer_options_text.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

// A run of blanks collapses to its first blank, so "-x 1  " keeps exactly one trailing blank.
TEST(PrinterOptionsTextTest, NormalisingKeepsOnlyTrailingBlanks) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"   ", ""}, {"  -x 1", "-x 1"}, {"-x   1  -r", "-x 1 -r"}, {"-x 1  ", "-x 1 "}};
    for (auto [in, out] : cases) EXPECT_EQ(normalizedOptions(in), out) << '"' << in << '"';
}

// Each switch text ends in its blank, as read from an option file. "-p " does not occur in "-pp
// 3", so it is appended. With "-r 1 -r 2" only the first "-r 1" goes, leaving " -r 2", which is
// normalised to "-r 2".
TEST(PrinterOptionsTextTest, ValuedSwitchesReplaceTheirOldValue) {
    struct Case {
        const char* name;
        const char* text;
        const char* switchText;
        const char* value;
        const char* result;
    };
    const Case cases[] = {
        {"appended when absent", "-x 1", "-r ", "1-5", "-x 1 -r 1-5"},
        {"the old value replaced", "-x 1 -r 1-5", "-r ", "3", "-x 1 -r 3"},
        {"cleared: the blank in front stays", "-x 1 -r 3", "-r ", "", "-x 1 "},
        {"moved to the end", "-r 3 -x 1", "-r ", "4", "-x 1 -r 4"},
        {"only the first occurrence goes", "-r 1 -r 2", "-r ", "", "-r 2"},
        {"into an empty text", "", "-pp ", "2-3", "-pp 2-3"},
        {"a switch of two words", "-a", "-t landscape ", "x", "-a -t landscape x"},
        {"a longer switch is not this one", "-pp 3", "-p ", "5", "-pp 3 -p 5"},
        {"an absent key changes nothing", "-x 1", "", "5", "-x 1"},
        {"a key of blanks changes nothing", "-x 1", " ", "5", "-x 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(withValuedSwitch(c.text, c.switchText, c.value), c.result) << c.name;
    // withoutEveryValuedSwitch does not normalise, so both outer blanks of " -a " remain.
    EXPECT_EQ(withoutEveryValuedSwitch("-c 2 -a -c 3", "-c "), " -a ");
    EXPECT_EQ(switchValue("-a -p =5 -l 7", "-p "), "=5");
    EXPECT_EQ(switchValue("-a -l 7", "-p "), "");
    // "-p " needs its blank after the switch, so a text that ends in "-p" has no value.
    EXPECT_EQ(switchValue("-a -p", "-p "), "");
    EXPECT_EQ(switchValue("-p 3", ""), "");
}

// "-E" is removed as a substring, so "-Ex" leaves "x". Its presence anywhere also keeps it from
// being appended.
TEST(PrinterOptionsTextTest, FlagsAreAppendedOnceAndDeletedEverywhere) {
    struct Case {
        const char* name;
        const char* text;
        const char* flag;
        bool on;
        const char* result;
    };
    const Case cases[] = {
        {"appended", "-x 1", "-r ", true, "-x 1 -r "},
        {"not twice", "-x 1 -r ", "-r ", true, "-x 1 -r "},
        {"deleted", "-r -x 1 -r ", "-r ", false, "-x 1 "},
        {"absent and off", "-x 1", "-m ", false, "-x 1"},
        {"the fixed EPS switch inside a longer one", "-x 1 -Ex", "-E", false, "-x 1 x"},
        {"the EPS switch anywhere keeps it from being added", "-Ex", "-E", true, "-Ex"},
        {"an absent key is never added", "-x 1", "", true, "-x 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(withFlag(c.text, c.flag, c.on), c.result) << c.name;
}

}  // namespace
}  // namespace orvo
