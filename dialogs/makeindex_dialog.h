#pragma once
// "MakeIndex" (TForm7): runs MakeIndex on the main file's raw index through
// MAKEINDX with the options line, makes the main file's word list through
// WORDLIST, and opens the MakeIndex log, the index and the word list in the
// editor. Nothing is kept: each opening starts with an empty options line,
// boxes off and fields empty.
#include <functional>
#include <optional>
#include <string>

#include "actions/button_press.h"
#include "dialogs/dialog_context.h"
#include "dialogs/makeindex_options.h"

namespace orvo {

struct FileDialogRequest;

inline constexpr int kMakeIndexDialogNumber = 7;

// The dialog's messages (UI-string lines 250 to 259), in order.
enum class MakeIndexText {
    StyleTitle,
    StyleFiles,
    AllFiles,
    LogTitle,
    LogFiles,
    OutputTitle,
    IndexFiles,
    WordListTitle,
    WordListFiles,
    RawIndexFiles,
};
using MakeIndexTexts = std::function<std::string(MakeIndexText)>;

// The index file's extension: every raw index of the base name, or the one.
inline constexpr const char* kMultipleIndexExtension = ".*DX";
inline constexpr const char* kSingleIndexExtension = ".IDX";

// What the dialog shows; the Qt form implements it and reads the rest from
// the dialog.
class MakeIndexView {
public:
    virtual ~MakeIndexView() = default;
    virtual void showState() = 0;
};

struct MakeIndexServices {
    // The main window's show-console action: the console without a job.
    std::function<void()> showConsole;
    MakeIndexTexts texts;
};

class MakeIndexDialog {
public:
    MakeIndexDialog(DialogContext& context, MakeIndexView& view, MakeIndexServices services);

    // The dialog became active: the main folder is current, the index and
    // word list fields follow the main file. The activation that ends one of
    // the dialog's own file choosers changes nothing.
    void activated();

    void setMultipleIndices(bool on);
    void setSwitch(IndexSwitch which, bool on);
    void editOptions(const std::string& line);
    void setInitialPage(const std::string& text);
    // The style, log and output file choosers: the chosen name without its
    // folder goes into the field, and the field's switch is written anew,
    // cancelled or not.
    void chooseField(IndexField which);
    void chooseIndexFile();
    void chooseWordList();

    void runMakeIndex();
    void generateWordList();
    // "Show log file": the log in the editor, or the console for the right
    // button.
    void showLog(ButtonRole role);
    void editIndex();
    void editWordList();
    void showManualPage();

    // The commands the dialog composes.
    std::string makeIndexCommand() const;
    std::string wordListCommand() const;

    const MakeIndexOptions& options() const { return options_; }
    bool multipleIndices() const { return multiple_; }
    const std::string& indexFile() const { return indexFile_; }
    const std::string& wordList() const { return wordList_; }

private:
    std::string mainSibling(const std::string& extension) const;
    std::string text(MakeIndexText which) const;
    // A chooser on `startFolder` for "*." + `extension` and all files.
    FileDialogRequest request(const char* extension, MakeIndexText title, MakeIndexText files,
                              std::string startFolder) const;
    std::optional<std::string> choose(const FileDialogRequest& request);

    DialogContext& context_;
    MakeIndexView& view_;
    MakeIndexServices services_;
    MakeIndexOptions options_;
    bool multiple_ = false;
    std::string indexFile_;
    std::string wordList_;
    // A chooser of the dialog was open: the activation that follows it is
    // the dialog's own.
    bool chooserClosed_ = false;
};

}  // namespace orvo
