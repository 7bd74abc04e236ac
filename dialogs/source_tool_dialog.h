#pragma once
// What the Metafont and the MetaPost dialog share: a source file chosen
// under the tool's own tree, options typed for the tool, the tool's batch
// script run on the source, its log and the source opened in the editor,
// the tool's manual, and an EPS picture shown in the PostScript viewer.
// Nothing is kept: the source and the options are empty at every opening.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/button_press.h"
#include "dialogs/dialog_context.h"

namespace orvo {

class FileSystem;
struct FileDialogRequest;

// What tells the two tools apart.
struct SourceTool {
    int dialogNumber;
    const char* script;         // the batch script's name, "METAFONT"
    const char* extension;      // the sources' extension, "MF"
    const char* ownTreeFolder;  // the chooser's folder in `OwnTeXTreeDir`
    const char* distFolder;     // ... in `Web2cDir` when that is missing
    // The manual's names in `ManualPageDir`, the shipped one first.
    std::vector<const char*> manuals;
};

// The dialog's message lines: which entry means what.
struct SourceToolTextEntries {
    int sources;   // describes the sources in the chooser's filter
    int allFiles;
    int chooserTitle;
};
using SourceToolTexts = std::function<std::string(int entry)>;

// The manual among `names` (found in `folder` in any case), the first
// that is there; the first name when none is.
std::string manualPagePath(const FileSystem& files, const std::string& folder, const std::vector<const char*>& names);

// `name` as a word of a file dialog filter's pattern: the filter's own
// separators and blanks, which would split it, match any one character.
std::string filterPatternWord(std::string_view name);

class SourceToolView {
public:
    virtual ~SourceToolView() = default;
    virtual void showSource(const std::string& path) = 0;
};

struct SourceToolServices {
    // The main window's show-console action: the console without a job.
    std::function<void()> showConsole;
    SourceToolTexts texts;
};

class SourceToolDialog {
public:
    SourceToolDialog(DialogContext& context, SourceToolView& view, SourceTool tool, SourceToolTextEntries entries,
                     SourceToolServices services);

    void setSource(std::string path) { source_ = std::move(path); }
    void setOptions(std::string options) { options_ = std::move(options); }
    const std::string& source() const { return source_; }
    const std::string& options() const { return options_; }

    // The source chooser: the full path goes into the source field.
    void chooseSource();
    // "Show log file": the source's log in the editor, or the console for
    // the right button.
    void showLog(ButtonRole role);
    // The source in the editor, whether or not it exists.
    void editSource();
    void showManualPage();

    // The script on the source (one word), followed by `rest` as it is.
    std::string scriptCommand(std::string_view rest) const { return scriptCommandOn(source_, rest); }
    // The script on `file` (one word), followed by `rest`.
    std::string scriptCommandOn(const std::string& file, std::string_view rest) const;
    FileDialogRequest sourceChooserRequest() const;

protected:
    // The source without its extension, and its folder.
    std::string sourceStem() const;
    std::string sourceFolder() const;
    std::string text(int entry) const;
    // The script line goes to the run operation; the console brings this
    // dialog back at its end.
    void runScript(const std::string& command);
    // Shows the EPS file the user picks with `request` in the PostScript
    // viewer, from the file's own folder; a name that is not there is
    // ignored.
    void viewChosenEps(const FileDialogRequest& request);
    DialogContext& context() { return context_; }
    const DialogContext& context() const { return context_; }

private:
    DialogContext& context_;
    SourceToolView& view_;
    SourceTool tool_;
    SourceToolTextEntries entries_;
    SourceToolServices services_;
    std::string source_;
    std::string options_;
};

}  // namespace orvo
