/*
 * Compiles only the clipboard's block of the main file. It reads the main file up to the line
 * holding the block marker, then writes that preamble, the clipboard text and the end marker with
 * CR LF line ends as a dump file. A settings file names the previewer, the start line and where
 * the block came from, then the BLCKCOMP script is launched. BlockCompile::request marks the main
 * window as the origin and either runs at once or leaves run to the editor. Each failure shows an
 * error and clears compileBusy, and both written files are recorded in workFiles.
 */
#include "actions/block_compile.h"

#include "actions/output_commands.h"

#include "core/main_window_messages.h"
#include "core/one_value_template.h"
#include "core/path_names.h"
#include "core/startup.h"
#include "core/text.h"
#include "core/workbench.h"
#include "editor/editor_exchanges.h"
#include "core/command_words.h"
#include "jobs/launcher.h"
#include "jobs/script_calls.h"
#include "platform/clipboard.h"
#include "platform/file_system.h"

namespace orvo {
namespace {

constexpr const char* kLineEnd = "\r\n";

// Any line break of the clipboard becomes CR LF, like the lines around it.
std::string withCrLf(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            result += kLineEnd;
            // A CR followed by LF counts as one break, so CR LF gives one CR LF, not two, and a
            // lone CR or a lone LF also becomes CR LF. For example, "x\ry\n\nz" gives x, y, an
            // empty line and z.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            result += kLineEnd;
        } else {
            result += c;
        }
    }
    return result;
}

// The previewer of what the format makes (a PDF format's block is a PDF);
// a previewer script named without a folder runs from the batch folder.
std::string viewerSetting(const Workbench& w) {
    const std::string viewer = previewerFor(w).command;
    // The first four characters of the upper-cased extension decide: GSVIEW.BTM and show.bat count
    // as scripts, while WINDVI.EXE and a name without an extension do not.
    std::string kind = toUpper(extensionOf(viewer)).substr(0, 4);
    bool script = kind == ".BAT" || kind == ".BTM";
    // Only a script named without a folder gets OrvoBTMDir in front; /own/GSVIEW.BTM stays as
    // given.
    return script && viewer.find('/') == std::string::npos ? w.OrvoBTMDir + viewer : viewer;
}

}  // namespace

// Collects lines, each without its trailing CR, up to and including the first whose upper-cased
// text contains the upper-cased marker anywhere. When the text ends first, found stays false and
// lines holds every line read. Empty text gives no lines.
Preamble readPreamble(const std::string& text, const std::string& blockMarker) {
    Preamble preamble;
    std::string marker = toUpper(blockMarker);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        preamble.lines.push_back(line);
        if (toUpper(line).find(marker) != std::string::npos) {
            preamble.found = true;
            break;
        }
        // A last line without a newline has already been taken and checked before the loop stops
        // here.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return preamble;
}

std::string blockDumpText(const Preamble& preamble, const std::string& block, const std::string& endMarker) {
    std::string text;
    for (const std::string& line : preamble.lines) text += line + kLineEnd;
    std::string body = withCrLf(block);
    // The body ends with exactly one CR LF before the end marker. An empty clipboard adds no empty
    // line, and a body already ending in CR LF gets no second one.
    if (!body.empty() && !endsWith(body, kLineEnd)) body += kLineEnd;
    return text + body + endMarker + kLineEnd;
}

std::string blockSettingsText(const Workbench& w, std::size_t startLine) {
    return "VIEWER=" + viewerSetting(w) + kLineEnd + "STARTLINE=" + std::to_string(startLine) + kLineEnd +
           "BLOCKLINENUMBER=" + w.block.lineNumber + kLineEnd + "BLOCKFILENAME=" + w.block.fileName + kLineEnd;
}

JobCommand blockCompileCommand(const Workbench& w) {
    // The format name, after takeMarkers, becomes the script's last argument, and the marked
    // template travels with the command.
    MarkedTemplate format = takeMarkers(w.FormatName);
    return {scriptCall(w, "BLCKCOMP") + " " + quoteWordIfNeeded(w.MainFileName) +
                (w.AlwaysDevirtualize ? " DEVIRT" : " NODEVIRT") + " " + format.text,
            format};
}

BlockCompile::BlockCompile(Workbench& workbench, BlockCompileServices services)
    : workbench_(workbench), services_(services) {}

// When the editor reports the line itself, its macro starts the run; until
// then nothing runs, so Compile must not stay locked.
void BlockCompile::request() {
    workbench_.jobs.originatingDialog = kMainWindowNumber;
    if (services_.exchanges.fetchBlock() == BlockRunStart::Now) run();
    else workbench_.jobs.compileBusy = false;
}

void BlockCompile::fail(const std::string& text) {
    showOverMainWindow(services_.view, services_.ui,
                       {MessageKind::Error, text, MessageButtons::Ok, MessagePlacement::MainWindowCentre});
    workbench_.jobs.compileBusy = false;
}

void BlockCompile::run() {
    Workbench& w = workbench_;
    // Changing to the main folder comes first, so the script is launched from there.
    services_.launcher.changeFolder(w.mainPath);
    std::string mainFile = w.mainPath + w.MainFileName;
    // With no main file name there is nothing to read, and that is reported like a failed read.
    std::optional<std::string> text = w.MainFileName.empty() ? std::nullopt : services_.files.readFile(mainFile);
    if (!text) return fail("Cannot read " + mainFile);

    Preamble preamble = readPreamble(*text, w.BlockMarker);
    if (!preamble.found) {
        // The lines read are shown while the error box is up and removed after it, so the user can
        // see where the search ended.
        services_.linesView.showLinesRead(preamble.lines);
        std::string message = Startup::messageText(w, kBlockMarkerMissingMessage, "Block marker $s not found");
        fail(fillOneValueTemplate(message, w.BlockMarker));
        services_.linesView.removeLinesRead();
        return;
    }
    std::string dump = w.mainPath + kBlockDumpFile;
    // The dump is written first; if that write fails, the settings file is not written and nothing
    // is launched.
    if (!services_.files.writeFileAtomically(dump, blockDumpText(preamble, services_.clipboard.text(), w.EndBlockMarker)))
        return fail("Cannot write " + dump);
    // Each file is recorded only after its write succeeded, so a failure leaves nothing listed for
    // removal.
    w.workFiles.written(dump);
    std::string settings = w.mainPath + kBlockSettingsFile;
    if (!services_.files.writeFileAtomically(settings, blockSettingsText(w, preamble.lines.size())))
        return fail("Cannot write " + settings);
    w.workFiles.written(settings);
    if (w.RunDosWindow) w.jobs.compiledFile = dump;
    services_.launcher.run(blockCompileCommand(w), false);
}

}  // namespace orvo
