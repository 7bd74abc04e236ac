#pragma once
// The Metafont and MetaPost dialogs over recording fakes: jobs start
// directly, so the words of each command line are recorded.
#include <string>
#include <vector>

#include "dialogs/source_tool_dialog.h"
#include "tests/dialog_rig.h"

namespace orvo::test {

struct RecordingSourceView : SourceToolView {
    std::string shown;
    void showSource(const std::string& path) override { shown = path; }
};

struct SourceToolRig : DialogRig {
    SourceToolRig() {
        workbench.RunDosWindow = false;
        workbench.FourDosProgram = "/opt/orvo/orvocmd";
        workbench.FourDosOptions = "/c";
        workbench.OrvoBTMDir = "/opt/orvo/";
        workbench.editor.Editor = "/usr/bin/emacs";
        workbench.GSView = "gv";
        workbench.ManualPageDir = "/usr/share/doc/tex/";
        workbench.OwnTeXTreeDir = "/home/u/texfiles/";
        workbench.Web2cDir = "/usr/share/texlive/";
    }
    std::vector<std::string> lastStart() const {
        return processes.starts.empty() ? std::vector<std::string>() : processes.starts.back().argv;
    }
    // A script line's words as the command processor gets them.
    static std::vector<std::string> commandWords(std::vector<std::string> words) {
        words.insert(words.begin(), {"/opt/orvo/orvocmd", "/c"});
        return words;
    }
    SourceToolServices services() {
        return {[this] { ++consoleShown; }, [](int entry) { return "text" + std::to_string(entry); }};
    }

    RecordingSourceView view;
    int consoleShown = 0;
};

}  // namespace orvo::test
