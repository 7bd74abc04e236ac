/*
 * Tables of templates and expected results for both fillers, run with one fixed value or a fixed
 * value pair.
 */
#include "core/one_value_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(FillOneValueTemplate, ReplacesFirstDollarAndItsFollower) {
    const std::vector<TextCase> cases = {
        {"Show DVI output using $s", "Show DVI output using xdvi"},
        {"$s and $t", "xdvi and $t"},
        {"cost $", "cost xdvi"},
        {"$$x", "xdvix"},
        {"Print DVI output", "Print DVI output"},
        {"", ""},
    };
    // "$$x" shows that the follower may itself be "$": both go and only "x" stays.
    for (const TextCase& c : cases) EXPECT_EQ(fillOneValueTemplate(c.input, "xdvi"), c.expected) << c.input;
    // An empty value just removes the placeholder, leaving both blanks around it.
    EXPECT_EQ(fillOneValueTemplate("a $s b", ""), "a  b");
}

TEST(FillValueTemplate, FillsPlaceholdersInOrderAndNeverSearchesAValue) {
    struct Case {
        const char* templateText;
        std::string expected;
    };
    const Case cases[] = {
        {"Orvo couldn't write $s: $s.", "Orvo couldn't write /tmp/$s a: Disk full."},
        {"only $s", "only /tmp/$s a"},                       // more values than placeholders
        {"$s, $s and $s", "/tmp/$s a, Disk full and $s"},     // more placeholders than values
        {"no value", "no value"},
        {"ends in $", "ends in /tmp/$s a"},
    };
    for (const Case& c : cases) {
        // The first value holds "$s" on purpose: filling resumes in the template, so that text
        // comes out unchanged.
        EXPECT_EQ(fillValueTemplate(c.templateText, {"/tmp/$s a", "Disk full"}), c.expected) << c.templateText;
    }
    // With no values the loop never runs and the template comes back whole, placeholders included.
    EXPECT_EQ(fillValueTemplate("a $s b", {}), "a $s b");
}

}  // namespace
}  // namespace orvo
