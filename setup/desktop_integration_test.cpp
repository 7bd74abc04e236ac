/*
 * Checks the escaping helpers and the entry text directly, and the folder lookups and
 * integrateWithDesktop against a fake file system, environment and program runner, with one fresh
 * fake machine per case.
 */
#include "setup/desktop_integration.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_program_output.h"

namespace orvo {
namespace {

using Lines = std::vector<std::string>;

// Each row goes through both escapes: a backslash in the path becomes two by the quoting and four
// by the string value, a quote, $ or backquote gets one backslash written as two, and 100%f
// becomes 100%%f.
TEST(DesktopExecWordTest, AFileNameStaysOneArgumentAndNoFieldCode) {
    struct Case {
        const char* word;
        const char* written;
    };
    // Written as the desktop file holds them: the string value's own
    // escaping doubles each backslash of the quoting.
    const Case cases[] = {
        {"/usr/lib/orvo/orvo", "\"/usr/lib/orvo/orvo\""},
        {"/home/u/my programs/orvo", "\"/home/u/my programs/orvo\""},
        {"/opt/it's/orvo", "\"/opt/it's/orvo\""},
        {"/opt/\"q\"/orvo", "\"/opt/\\\\\"q\\\\\"/orvo\""},
        {"/opt/$HOME/`x`/orvo", "\"/opt/\\\\$HOME/\\\\`x\\\\`/orvo\""},
        {"/opt/a\\b/orvo", "\"/opt/a\\\\\\\\b/orvo\""},
        {"/opt/100%f/orvo", "\"/opt/100%%f/orvo\""},
        {"/opt/a\nb/orvo", "\"/opt/a\\nb/orvo\""},
    };
    for (const Case& c : cases) EXPECT_EQ(desktopExecWord(c.word), c.written) << c.word;
}

// Lines are found by substring search, so their order and any further lines go unchecked; the path
// with a space stays inside the Exec quotes while Path and Icon carry it bare.
TEST(DesktopEntryTest, NamesTheProgramItsIconAndTeXFiles) {
    std::string entry = desktopEntry("Orvo", "/home/u/orvo build/");
    for (const char* line : {"[Desktop Entry]\n", "Type=Application\n", "Name=Orvo\n",
                             "Exec=\"/home/u/orvo build/orvo\" %f\n", "Path=/home/u/orvo build/\n",
                             "Icon=/home/u/orvo build/orvo.svg\n", "MimeType=text/x-tex;\n", "Terminal=false\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    // A line break in the name must not start a new key line.
    EXPECT_NE(desktopEntry("Or\nvo", "/p/").find("Name=Or vo\n"), std::string::npos) << "one line";
    EXPECT_NE(desktopEntry(" ", "/p/").find("Name=Orvo\n"), std::string::npos) << "never nameless";
}

struct Machine {
    FakeFileSystem files;
    FakeEnvironment environment;
    FakeProgramOutput programs;
    // Only HOME is set and no program answers, so every default lands under /home/u/.
    Machine() { environment.variables = {{"HOME", "/home/u"}}; }
};

TEST(DesktopIntegrationTest, EntriesGoWhereTheDesktopLooks) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> variables;
        std::map<std::string, std::string> answers;
        const char* applications;
        const char* desktop;
    };
    const Case cases[] = {
        {"defaults", {}, {}, "/home/u/.local/share/applications/", "/home/u/Desktop/"},
        {"XDG_DATA_HOME and the user's desktop folder", {{"XDG_DATA_HOME", "/data"}},
         {{"xdg-user-dir DESKTOP", "/home/u/Schreibtisch\n"}}, "/data/applications/", "/home/u/Schreibtisch/"},
        {"a relative XDG_DATA_HOME is ignored", {{"XDG_DATA_HOME", "data"}}, {{"xdg-user-dir DESKTOP", "x\n"}},
         "/home/u/.local/share/applications/", "/home/u/Desktop/"},
    };
    for (const Case& c : cases) {
        Machine m;
        for (const auto& [name, value] : c.variables) m.environment.variables[name] = value;
        // Answers are keyed by the whole command line as one string.
        m.programs.answers = c.answers;
        EXPECT_EQ(applicationsFolder(m.environment), c.applications) << c.name;
        EXPECT_EQ(desktopFolder(m.environment, m.programs), c.desktop) << c.name;
    }
}

// Each row lists the three ticks and the three effects expected of them; the third row shows that
// the association alone still writes the applications entry.
TEST(DesktopIntegrationTest, EachTickedChoiceDoesItsPart) {
    struct Case {
        const char* name;
        bool onDesktop, inMenu, opensTeXFiles;
        bool menuEntry, desktopEntry, association;
    };
    const Case cases[] = {
        {"the usual: menu and association", false, true, true, true, false, true},
        {"all", true, true, true, true, true, true},
        {"the association needs the menu's entry", false, false, true, true, false, true},
        {"desktop only", true, false, false, false, true, false},
        {"nothing", false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine m;
        integrateWithDesktop({"Orvo", "/opt/orvo/", c.onDesktop, c.inMenu, c.opensTeXFiles}, m.files, m.environment,
                             m.programs);
        // With no XDG_DATA_HOME and no xdg-user-dir answer, both entries are looked for at the
        // HOME defaults.
        EXPECT_EQ(m.files.fileExists("/home/u/.local/share/applications/orvo.desktop"), c.menuEntry);
        EXPECT_EQ(m.files.fileExists("/home/u/Desktop/orvo.desktop"), c.desktopEntry);
        bool associated = false;
        // Every recorded call is searched, not only the last one.
        for (const std::string& call : m.programs.calls)
            associated |= call == "xdg-mime default orvo.desktop text/x-tex";
        EXPECT_EQ(associated, c.association);
    }
}

TEST(DesktopIntegrationTest, AFailedWriteStopsNothing) {
    Machine m;
    // With every write failing, no entry appears, yet the xdg-mime run still happens and is the
    // last call.
    m.files.failWrites = true;
    integrateWithDesktop({"Orvo", "/opt/orvo/", true, true, true}, m.files, m.environment, m.programs);
    EXPECT_FALSE(m.files.fileExists("/home/u/.local/share/applications/orvo.desktop"));
    EXPECT_EQ(m.programs.calls.back(), "xdg-mime default orvo.desktop text/x-tex");
}

}  // namespace
}  // namespace orvo
