#pragma once
// "Generate (La)TeX formats" (TForm4): builds a format with the MFORMAT
// script from a format input file (*.FOR) whose header names the format,
// its program name and its iniTeX options. For each format it writes, into
// the store folder, the language list and the pattern loader of the
// languages chosen in "Select languages" and the dump script, which names
// the dumped format and offers it in the format lists. Generate works on the
// chosen input file, or, with none, asks for each input file of the format
// folder in turn. OK deletes the work files and may refresh the own tree's
// file-name database.
#include <functional>
#include <string>
#include <vector>

#include "actions/button_press.h"
#include "core/pair_list.h"
#include "dialogs/dialog_context.h"
#include "dialogs/folder_choice.h"
#include "dialogs/language_selection.h"

namespace orvo {

class ChooserView;
class ConsolePort;
struct FileDialogRequest;

inline constexpr int kFormatDialogNumber = 4;

// The folder purpose under which format generation asks for a folder.
inline constexpr const char* kFormatFolderPurpose = "makeformat";

// The dialog's message lines (UI-string lines 413 to 419), in order.
enum class FormatText {
    InputTitle,
    InputFiles,
    AllFiles,
    FormatTitle,
    FormatFiles,
    GenerateQuestion,
    RefreshQuestion,
};

struct FormatFields {
    std::string inputFile;    // Edit3
    std::string formatName;   // Edit2
    std::string description;  // Edit1
    std::string storeFolder;  // Edit4, ending in '/'
    std::string progname;     // Edit6
    std::string iniOptions;   // Edit5
    std::string compiler;     // Edit7
};

// What the dialog's logic shows; the Qt form implements it.
class FormatDialogView {
public:
    virtual ~FormatDialogView() = default;
    virtual void showFields(const FormatFields& fields) = 0;
    virtual void closeWindow() = 0;
};

struct FormatDialogServices {
    FolderChooser chooseFolder;
    // The chooser dialog, for the compiler.
    ChooserView& chooser;
    // The console window, for the database refresh.
    ConsolePort& console;
    // The main window's show-console action: the console without a job.
    std::function<void()> showConsole;
    std::function<std::string(int entry)> texts;
};

class FormatDialog {
public:
    FormatDialog(DialogContext& context, FormatDialogView& view, LanguageSelection& languages,
                 FormatDialogServices services);

    // At creation: the compiler from the compiler list, the store folder,
    // and the languages of the language list into the selection.
    void open();

    void setDescription(std::string text) { fields_.description = std::move(text); }
    void setProgname(std::string text) { fields_.progname = std::move(text); }
    void setIniOptions(std::string text) { fields_.iniOptions = std::move(text); }

    void chooseInputFile();
    void chooseFormatFile();
    void chooseStoreFolder();
    void chooseCompiler();
    void showManualPage();
    // The iniTeX run's log in the editor; the right button shows the console.
    void showLog(ButtonRole role);
    void editInputFile();
    void generate();
    // "OK": the work files go, the database may be refreshed, the dialog
    // closes.
    void ok();

    const FormatFields& fields() const { return fields_; }
    const std::string& formatExtension() const { return extension_; }
    std::string formatFolder() const;

    FileDialogRequest inputChooserRequest() const;
    FileDialogRequest formatChooserRequest() const;
    // The MFORMAT line of the fields as they are.
    std::string generateCommand() const;
    // The line that refreshes the own tree's file-name database.
    std::string refreshCommand() const;

private:
    std::string text(FormatText which) const;
    // The input file's header into the fields, and the format name after it.
    void takeInputFile(const std::string& path);
    // Writes the work files and starts MFORMAT; `toEnd` waits for the job.
    // False when a work file could not be written.
    bool generateOne(bool toEnd);
    void batchWalk();
    void readLanguages();
    // The first of the lists `names` (the user's list folder first) that
    // holds a pair; none is reported with the last name.
    std::vector<ListPair> readList(const std::vector<std::string>& names);
    // The error box of a list that is missing or empty, with its path.
    void reportMissingList(const std::string& path);
    void deleteWorkFiles();
    void refreshDatabase();
    void show() { view_.showFields(fields_); }

    DialogContext& context_;
    FormatDialogView& view_;
    LanguageSelection& languages_;
    FormatDialogServices services_;
    FormatFields fields_;
    std::string extension_;
};

// The own tree's TeX folder: `OwnTeXTreeDir` + "texmf/" when the own tree
// has one, else the own tree itself (the user's TEXMFHOME).
std::string ownTexmfFolder(const Workbench& workbench, const FileSystem& files);

}  // namespace orvo
