#include "setup/own_tree_refresh.h"

#include "core/command_words.h"
#include "core/console_port.h"
#include "core/ui_text_index.h"
#include "core/workbench.h"
#include "jobs/launcher.h"
#include "platform/user_interaction.h"
#include "setup/own_tex_tree.h"

namespace orvo {
namespace {

constexpr const char* kRefreshScript = "makels-r.btm";

// The main window's message entries of the refresh, in the language the
// first run chose.
std::string mainMessage(const Workbench& w, std::size_t entry, std::string_view fallback) {
    return windowMessage("TForm1", w.uiStrings, entry, fallback);
}

}  // namespace

std::string ownTreeRefreshCommand(const Workbench& w) {
    return quoteWordIfNeeded(w.OrvoBTMDir + kRefreshScript) + " " + quoteWord(ownTexmfTree(w.OwnTeXTreeDir));
}

std::vector<std::string> ownTreeRefreshIntroduction(const Workbench& w) {
    return {mainMessage(w, 46, "Updating the file name database of your own TeX tree"),
            "(" + ownTexmfTree(w.OwnTeXTreeDir) + ")",
            "",
            "",
            mainMessage(w, 47, "This may take a while. Please wait ..."),
            "",
            mainMessage(w, 51, "Orvo has been set up for the first time."),
            mainMessage(w, 52, "Close this window when the update has finished."),
            ""};
}

void OwnTreeRefresh::refresh() {
    Workbench& w = workbench_;
    const std::string command = ownTreeRefreshCommand(w);
    if (unattended_ && unattended_()) {
        // Nobody is there to close a box: a failure goes to standard error.
        const std::string line = commandProcessorLine(w, command);
        if (!launcher_.startDirect(line, true, true)) ui_.logFailure("couldn't run " + line);
        return;
    }
    console_.ensureCreated();
    console_.clearOutput();
    for (const std::string& line : ownTreeRefreshIntroduction(w)) console_.appendLine(line);
    console_.setCloseWhenDone(false);
    w.jobs.pendingConsoleCommand = commandProcessorLine(w, command);
    console_.showModal();
}

}  // namespace orvo
