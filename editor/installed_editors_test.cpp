/*
 * Table-driven check of findInstalledEditors. Each case puts files and links in a fresh fake file
 * system under the PATH "/usr/local/bin:/usr/bin" and compares the name, path and terminal flag of
 * each result in order.
 */
#include "editor/installed_editors.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_file_system.h"

namespace orvo {
namespace {

struct Found {
    std::string name;
    std::string program;
    bool terminal;
    bool operator==(const Found&) const = default;
};

// Lets failure messages show a Found as its name and path, plus "(terminal)".
void PrintTo(const Found& f, std::ostream* out) { *out << f.name << " " << f.program << (f.terminal ? " (terminal)" : ""); }

struct DetectionCase {
    const char* what;
    std::vector<std::string> programs;                         // files on PATH
    std::vector<std::pair<std::string, std::string>> links;    // link, target
    std::vector<Found> expected;
};

TEST(InstalledEditors, WindowedEditorsComeFirstThenThoseForATerminal) {
    // In the second case, the links lead /usr/bin/emacs to emacs-nox, so it counts as terminal. In
    // the third, emacs resolves to another build and stays windowed. In the fourth, only emacs-nox
    // exists, so Emacs is terminal and moves after Kate.
    const DetectionCase cases[] = {
        {"nothing on PATH", {}, {}, {}},
        {"Emacs without X and vim, as a new user has them",
         {"/usr/bin/emacs-nox", "/etc/alternatives/emacs", "/usr/bin/vim"},
         {{"/usr/bin/emacs", "/etc/alternatives/emacs"}, {"/etc/alternatives/emacs", "/usr/bin/emacs-nox"}},
         {{"Emacs", "/usr/bin/emacs", true}, {"Vim", "/usr/bin/vim", true}}},
        {"a windowed Emacs beside the build without X",
         {"/usr/bin/emacs-gtk", "/usr/bin/emacs-nox", "/usr/bin/nano", "/usr/bin/gedit"},
         {{"/usr/bin/emacs", "/usr/bin/emacs-gtk"}},
         {{"Emacs", "/usr/bin/emacs", false}, {"gedit", "/usr/bin/gedit", false}, {"nano", "/usr/bin/nano", true}}},
        {"only emacs-nox by that name",
         {"/usr/local/bin/emacs-nox", "/usr/bin/kate"},
         {},
         {{"Kate", "/usr/bin/kate", false}, {"Emacs", "/usr/local/bin/emacs-nox", true}}},
        {"terminal editors after every windowed one, each group in its order",
         {"/usr/bin/nano", "/usr/bin/vim", "/usr/local/bin/code", "/usr/bin/gvim", "/usr/local/bin/emacs"},
         {},
         {{"Emacs", "/usr/local/bin/emacs", false},
          {"gVim", "/usr/bin/gvim", false},
          {"VSCode", "/usr/local/bin/code", false},
          {"Vim", "/usr/bin/vim", true},
          {"nano", "/usr/bin/nano", true}}},
    };
    // Each case gets new fakes, so no file or link leaks into the next case.
    for (const DetectionCase& c : cases) {
        FakeFileSystem files;
        FakeEnvironment environment;
        environment.variables["PATH"] = "/usr/local/bin:/usr/bin";
        for (const std::string& program : c.programs) files.addFile(program);
        // Each pair maps a link to its target, and lookups follow the chain.
        for (const auto& [link, target] : c.links) files.links[link] = target;
        std::vector<Found> found;
        for (const InstalledEditor& e : findInstalledEditors(files, environment)) {
            found.push_back({std::string(e.editor->name), e.program, e.terminal});
        }
        EXPECT_EQ(found, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace orvo
