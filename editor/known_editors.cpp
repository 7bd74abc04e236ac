/*
 * Holds the known-editor table in preference order and builds a complete profile for one entry.
 * The kEmacs entry gets emacsProfile, which sets every exchange command the adapter answers. Any
 * other editor gets a quoted command, a class name, a TeXEdit from its lineArguments and a DDE
 * service that finds no server. The log viewer, the AutoSave period of 10, the Request modes, the
 * macro program when its file exists, and terminal wrapping are then applied to either kind.
 */
#include "editor/known_editors.h"

#include "core/path_names.h"
#include "core/workbench.h"
#include "core/command_words.h"
#include "editor/terminal_editor.h"
#include "platform/file_system.h"

namespace orvo {
namespace {

constexpr std::string_view kEmacs = "Emacs";

// Emacs reads the adapter when the workbench starts it; the TeX programs
// reach a running Emacs through emacsclient, or start one.
ProfileValues emacsProfile(const std::string& program, const Workbench& w, bool inTerminal) {
    ProfileValues v;
    EditorProfile& p = v.profile;
    // The program and the adapter path (programDir and the name joined directly) are each quoted
    // only when needed.
    p.Editor = quoteWordIfNeeded(program) + " -l " + quoteWordIfNeeded(w.programDir + std::string(kEmacsAdapterName));
    p.EditorClassName = std::string(kEmacs);
    // In a terminal emacsclient opens its frame there ("-t").
    v.TeXEdit = folderOf(program) + (inTerminal ? "emacsclient -t" : "emacsclient") +
                " --alternate-editor=emacs +%d \"%s\"";
    p.DDEEditService = p.DDEBlockService = std::string(kEmacs);
    p.DDEEditTopic = p.DDEBlockTopic = "Editor";
    p.DDEEditQuit = "SaveAndQuit";
    p.DDEEditSaveCommand = "SaveAll";
    p.DDEEditChanged = "Changed";
    p.DDEEditForeground = "Raise";
    p.DDEBlockFileName = "FileName";
    p.DDEBlockLineNumber = "LineNumber";
    p.DDEBlockCutCommand = "CutRegion";
    p.DDEBlockPasteCommand = "PasteRegion";
    return v;
}

}  // namespace

const std::vector<KnownEditor>& knownEditors() {
    // Built once, on first call. The two terminal-only entries come last and have no class name.
    static const std::vector<KnownEditor> editors {
        {kEmacs, "emacs", "Emacs", ""},
        {"gedit", "gedit", "Gedit", "+%d \"%s\""},
        {"Kate", "kate", "kate", "--line %d \"%s\""},
        {"Geany", "geany", "Geany", "--line=%d \"%s\""},
        {"gVim", "gvim", "Gvim", "+%d \"%s\""},
        {"Pluma", "pluma", "Pluma", "+%d \"%s\""},
        {"Xed", "xed", "Xed", "+%d \"%s\""},
        {"Mousepad", "mousepad", "Mousepad", "--line=%d \"%s\""},
        {"VSCode", "code", "Code", "--goto \"%s:%d\""},
        {"Vim", "vim", "", "+%d \"%s\"", true},
        {"nano", "nano", "", "+%d \"%s\"", true},
    };
    return editors;
}

// Exact, case-sensitive match on the name; returns nullptr when no entry matches.
const KnownEditor* findKnownEditor(std::string_view name) {
    for (const KnownEditor& editor : knownEditors()) {
        if (editor.name == name) return &editor;
    }
    return nullptr;
}

ProfileValues knownEditorProfile(const KnownEditor& editor, const std::string& program, const Workbench& w,
                                 const FileSystem& files, const std::string& terminalEmulator) {
    bool inTerminal = !terminalEmulator.empty();
    ProfileValues v;
    if (editor.name == kEmacs) {
        v = emacsProfile(program, w, inTerminal);
    } else {
        EditorProfile& p = v.profile;
        p.Editor = quoteWordIfNeeded(program);
        p.EditorClassName = std::string(editor.className);
        // For example, "/usr/bin/kate" gives `/usr/bin/kate --line %d "%s"`.
        v.TeXEdit = p.Editor + " " + std::string(editor.lineArguments);
        // No conversation: every exchange finds no server and is skipped.
        p.DDEEditService = p.DDEBlockService = std::string(editor.name);
        p.DDEEditTopic = p.DDEBlockTopic = "Editor";
    }
    EditorProfile& p = v.profile;
    p.LogFileViewer = p.Editor;
    p.AutoSave = 10;
    p.DDEBlockFileNameMode = p.DDEBlockLineNumberMode = "Request";
    // The macro program is set only when LaTeXMac is non-empty and the file exists.
    if (!w.LaTeXMac.empty() && files.fileExists(w.LaTeXMac)) p.StartEditorWithProgram = w.LaTeXMac;
    // The class name is cleared, and TeXEdit is wrapped by terminalLine so the TeX programs also
    // open the file in the emulator.
    if (inTerminal) {
        p.RunInTerminal = true;
        p.EditorClassName.clear();
        v.TeXEdit = terminalLine(terminalEmulator, v.TeXEdit);
    }
    return v;
}

}  // namespace orvo
