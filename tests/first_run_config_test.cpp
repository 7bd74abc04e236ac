// A fresh first run on this machine writes a ConfigFile that points at what
// is here: every path it names exists, every font it names is installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <sstream>

#include "core/command_words.h"
#include "core/ini_document.h"
#include "core/text.h"
#include "tests/orvo_process.h"
#include "tests/run_program.h"
#include "tests/temp_dir.h"

namespace orvo::test {
namespace {

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// The paths a value names: each entry of a ':' list in the environment
// section, otherwise the program word of a command that starts with a path.
std::vector<std::string> namedPaths(const std::string& section, const std::string& value) {
    std::vector<std::string> paths;
    if (equalsIgnoringCase(section, "Environment")) {
        for (const std::string& entry : split(value, ':')) {
            if (!entry.empty() && entry.front() == '/') paths.push_back(entry);
        }
        return paths;
    }
    std::vector<std::string> words = splitCommandLine(value);
    if (!words.empty() && !words.front().empty() && words.front().front() == '/') paths.push_back(words.front());
    return paths;
}

std::set<std::string> installedFontFamilies() {
    std::set<std::string> families;
    std::istringstream lines(runProgram({"fc-list", ":", "family"}, "/").output);
    std::string line;
    while (std::getline(lines, line)) {
        // A font with names in several languages lists them with ','.
        for (const std::string& name : split(line, ',')) families.insert(toUpper(trim(name)));
    }
    return families;
}

TEST(FirstRunConfigTest, EveryPathAndFontAFreshFirstRunWritesIsOnThisMachine) {
    TempDir home;
    OrvoProcess orvo({}, {{"HOME", home.path()}, {"XDG_CONFIG_HOME", home.path() + ".config"},
                          {"XDG_RUNTIME_DIR", home.path()}, {"ORVO_REPORT_SHOWN", "1"}});
    ASSERT_TRUE(orvo.started());
    ASSERT_EQ(orvo.waitForExit(30000), 0) << orvo.output();
    IniDocument ini(home.read(".config/orvo/ORVO.INI"));
    ASSERT_TRUE(ini.hasSection("System"));

    int checked = 0;
    for (const std::string& section : ini.sectionNames()) {
        for (const std::string& key : ini.keyNames(section)) {
            // Options for the command processor, not a program.
            if (equalsIgnoringCase(key, "4DosOptions")) continue;
            std::string value = ini.readString(section, key, "");
            for (const std::string& path : namedPaths(section, value)) {
                ++checked;
                EXPECT_TRUE(exists(path)) << section << "/" << key << " names " << path;
            }
        }
    }
    EXPECT_GT(checked, 5) << "the distribution's folders at least";

    std::set<std::string> families = installedFontFamilies();
    ASSERT_FALSE(families.empty()) << "fc-list lists the installed fonts";
    for (const char* key : {"ScreenFont", "SpeedbarFont", "RedirectFont"}) {
        std::string font = ini.readString("UserChoice", key, "");
        EXPECT_FALSE(font.empty()) << key;
        EXPECT_TRUE(families.count(toUpper(font))) << key << " names " << font << ", which is not installed";
    }
}

}  // namespace
}  // namespace orvo::test
