#pragma once
// Forward and inverse search between the source and the previewer. Preview
// with a current line (the editor's answer, or the last "%FILE"/"%LINE" the
// "forall" topic took) opens the previewer at that place: xdvi through the
// source specials of a DVI compile, zathura and qpdfview through SyncTeX.
// The previewers Orvo knows are also told how to call back: their inverse
// search runs the helper `orvo-inverse FILE LINE SERVICE` beside the
// workbench. Other previewers start as they always did.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

struct Workbench;

struct SourcePosition {
    std::string file;  // absolute
    int line = 0;

    bool operator==(const SourcePosition&) const = default;
};

// The place `file` and `line` name, as the block handover holds them: a
// relative file is taken from the main folder, no file means the current
// file, else the main file. Nothing when the line is no number from 1.
std::optional<SourcePosition> sourcePositionOf(const Workbench& workbench, std::string_view file,
                                               std::string_view line);

enum class SyncViewer { None, Xdvi, Zathura, Qpdfview };

// The previewer a previewer entry starts: its first word, or the program an
// `sh -c "exec PROGRAM ..."` entry runs.
SyncViewer syncViewerOf(std::string_view previewerCommand);

struct InverseSearch {
    std::string helper;   // the helper's full path
    std::string service;  // the workbench's bus name
};

// The words that follow the preview argument: the viewer's inverse search
// and, with a position, its forward search. An `sh -c` entry hands them on
// with "$@" (zathura) or "$1" (qpdfview, whose position follows the file
// name); an entry that does not ignores them.
std::vector<std::string> syncArguments(SyncViewer viewer, const std::optional<SourcePosition>& at,
                                       const InverseSearch& inverse);

}  // namespace orvo
