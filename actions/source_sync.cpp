/*
 * Works out which known previewer an entry starts, where in the source a preview should open, and
 * which extra words tell that previewer about forward and inverse search. sourcePositionOf turns
 * the handed-over file and line text into an absolute file and a line number. syncViewerOf reads
 * the entry's program, or the program inside an `sh -c` script. syncArguments combines the viewer,
 * the position and the inverse-search helper and service into that viewer's own words.
 */
#include "actions/source_sync.h"

#include "core/command_markers.h"
#include "core/command_words.h"
#include "core/path_names.h"
#include "core/text.h"
#include "core/workbench.h"
#include "editor/inverse_search.h"

namespace orvo {
namespace {

SyncViewer viewerNamed(std::string_view program) {
    // The name is lower-cased and taken without its folder, so "/usr/bin/XDVI" is recognised as
    // xdvi.
    std::string name = toLower(fileNameOf(program));
    if (name == "xdvi" || name == "xdvi-xaw" || name == "xdvik") return SyncViewer::Xdvi;
    if (name == "zathura") return SyncViewer::Zathura;
    if (name == "qpdfview") return SyncViewer::Qpdfview;
    return SyncViewer::None;
}

// A word as a POSIX shell reads it back: zathura splits its editor command
// so.
std::string shellWord(std::string_view word) {
    std::string quoted = "'";
    // Each single quote becomes '\'' (close the quote, add an escaped quote, reopen). For example,
    // o'k becomes 'o'\''k'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::optional<SourcePosition> sourcePositionOf(const Workbench& w, std::string_view file, std::string_view line) {
    // The line must be a number from 1 up; blanks around it are allowed, but "0", "12a" and an
    // empty line give nothing.
    std::optional<int> number = sourceLineNumber(line);
    if (!number) return std::nullopt;
    std::string source = trim(file);
    // An empty file means the current file, or the main folder plus the main file name when there
    // is no current file.
    if (source.empty()) source = w.CurrentFileName.empty() ? w.mainPath + w.MainFileName : w.CurrentFileName;
    // A file name holding a carriage return or a line feed is refused as a whole.
    if (source.empty() || source.find_first_of("\r\n") != std::string::npos) return std::nullopt;
    // A relative name is put after mainPath, which therefore has to end in a slash. If the result
    // is still not absolute, because mainPath is empty or relative, the position is refused.
    if (source.front() != '/') source = w.mainPath + source;
    if (source.front() != '/') return std::nullopt;
    return SourcePosition {source, *number};
}

SyncViewer syncViewerOf(std::string_view previewerCommand) {
    // Markers are removed first, so "&4DOS xdvi-xaw" is read as xdvi-xaw.
    std::vector<std::string> words = splitCommandLine(takeMarkers(previewerCommand).text);
    if (words.empty()) return SyncViewer::None;
    std::string shell = fileNameOf(words[0]);
    // The script word after -c is needed: a bare "sh -c" falls through to viewerNamed("sh") and
    // gives None.
    if ((shell == "sh" || shell == "bash" || shell == "dash") && words.size() > 2 && words[1] == "-c") {
        std::vector<std::string> script = splitCommandLine(words[2]);
        // A leading exec is dropped, and a script without exec is read the same way.
        if (!script.empty() && script[0] == "exec") script.erase(script.begin());
        return script.empty() ? SyncViewer::None : viewerNamed(script[0]);
    }
    return viewerNamed(words[0]);
}

std::vector<std::string> syncArguments(SyncViewer viewer, const std::optional<SourcePosition>& at,
                                       const InverseSearch& inverse) {
    std::vector<std::string> words;
    // The line text is empty without a position, and it is only used inside the `if (at)`
    // branches.
    const std::string line = at ? std::to_string(at->line) : std::string();
    switch (viewer) {
    case SyncViewer::Xdvi:
        // xdvi splits its editor line at blanks, keeping double quotes
        // together, and puts the file and line in place of %f and %l.
        words = {"-editor", quoteWordIfNeeded(inverse.helper) + " %f %l " + quoteWordIfNeeded(inverse.service)};
        if (at) words.insert(words.end(), {"-sourceposition", line + " " + at->file});
        break;
    case SyncViewer::Zathura:
        words = {"-x", shellWord(inverse.helper) + " %{input} %{line} " + shellWord(inverse.service)};
        // zathura's forward search takes line:column:file, and the column is always 1.
        if (at) words.insert(words.end(), {"--synctex-forward", line + ":1:" + at->file});
        break;
    case SyncViewer::Qpdfview:
        // qpdfview's inverse search is its own setting ("Source editor").
        if (at) words.push_back("#src:" + at->file + ":" + line + ":0");
        break;
    case SyncViewer::None:
        break;
    }
    return words;
}

}  // namespace orvo
