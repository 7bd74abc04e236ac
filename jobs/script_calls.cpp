/*
 * Builds the command lines that call the workbench's batch scripts, quoting folders and file names
 * so that each argument stays one word; the CLOSING and makels-r calls are wrapped by
 * commandProcessorLine.
 */
#include "jobs/script_calls.h"

#include "core/workbench.h"
#include "core/command_words.h"
#include "jobs/launcher.h"

namespace orvo {

std::string scriptCall(const Workbench& workbench, std::string_view name) {
    return quoteWordIfNeeded(workbench.OrvoBTMDir + std::string(name) + "." + workbench.batchExtension);
}

std::string autostartCommand(const Workbench& w) {
    std::string command = scriptCall(w, "AUTOSTART") + " ";
    if (w.CurrentFileName.empty()) return command + (w.MainFileName.empty() ? "" : quoteWordIfNeeded(w.MainFileName));
    // The current file goes through quoteWord even when it has no blanks.
    return command + quoteWordIfNeeded(w.MainFileName) + " " + quoteWord(w.CurrentFileName);
}

std::string closingScriptLine(const Workbench& workbench) {
    return commandProcessorLine(workbench, scriptCall(workbench, "CLOSING"));
}

std::string treeRefreshLine(const Workbench& workbench, std::string_view tree) {
    // Only one trailing slash is dropped, and a lone "/" stays: "/tex/" gives "/tex".
    if (tree.size() > 1 && tree.back() == '/') tree.remove_suffix(1);
    return commandProcessorLine(workbench,
                                quoteWordIfNeeded(workbench.OrvoBTMDir + "makels-r.btm") + " " + quoteWord(tree));
}

}  // namespace orvo
