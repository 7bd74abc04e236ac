#include "setup/own_tree_refresh.h"

#include "core/console_port.h"
#include "core/ui_text_index.h"
#include "core/workbench.h"
#include "jobs/launcher.h"
#include "jobs/script_calls.h"
#include "platform/user_interaction.h"
#include "setup/own_tex_tree.h"

namespace orvo {
namespace {

// The main window's message entries of the refresh, in the language the
// first run chose.
std::string mainMessage(const Workbench& w, std::size_t entry, std::string_view fallback) {
    return windowMessage("TForm1", w.uiStrings, entry, fallback);
}

}  // namespace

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
    const std::string line = treeRefreshLine(w, ownTexmfTree(w.OwnTeXTreeDir));
    if (unattended_ && unattended_()) {
        // Nobody is there to close a box: a failure goes to standard error.
        if (!launcher_.startDirect(line, true, true)) ui_.logFailure("couldn't run " + line);
        return;
    }
    console_.ensureCreated();
    console_.clearOutput();
    for (const std::string& line : ownTreeRefreshIntroduction(w)) console_.appendLine(line);
    console_.setCloseWhenDone(false);
    w.jobs.pendingConsoleCommand = line;
    console_.showModal();
}

}  // namespace orvo
