#pragma once
// The "BibTeX" dialog (TForm3): runs BibTeX on the main file through the
// BIBTEX script, shows its log, edits the bibliography in the BibTeX editor
// and shows BibTeX's manual. It keeps nothing of its own: the bibliography
// and the editor are workbench settings, the options field starts empty.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

class FileSystem;
class Launcher;
class UserInteraction;
struct FileDialogRequest;
struct Workbench;

inline constexpr int kBibtexDialogNumber = 3;

// The bibliography chooser's texts (the dialog's three message lines).
struct BibtexChooserTexts {
    std::string bibliographies;  // describes *.BIB in the filter
    std::string allFiles;
    std::string title;
};
BibtexChooserTexts bibtexChooserTexts(const std::vector<std::string>& uiStrings);

// The BIBTEX script on the main file's path without extension (one word,
// quoted) and the options as typed; with no options the line ends in the
// blank.
std::string bibtexRunCommand(const Workbench& workbench, std::string_view options);
// The main file's BibTeX log as BibTeX names it, ".BLG" beside the main file.
std::string bibtexLogName(const Workbench& workbench);
// `BibTeXEditor` and the bibliography, which stays one word.
std::string bibtexEditCommand(const Workbench& workbench);
// `GSView` and BibTeX's manual in `ManualPageDir` (one word).
std::string bibtexManualCommand(const Workbench& workbench, const FileSystem& files);
FileDialogRequest bibtexChooserRequest(const Workbench& workbench, const BibtexChooserTexts& texts);

// What the logic shows; the Qt form implements it.
class BibtexView {
public:
    virtual ~BibtexView() = default;
    virtual void showBibliography(const std::string& path) = 0;
    virtual void showHints(const std::string& runHint, const std::string& editHint) = 0;
};

struct BibtexServices {
    Launcher& launcher;
    FileSystem& files;
    UserInteraction& ui;
    // The main window's console action: the window without a job.
    std::function<void()> showConsole;
};

class BibtexDialog {
public:
    BibtexDialog(Workbench& workbench, BibtexView& view, BibtexServices services);

    // The dialog's texts in the language in force: the hint templates of
    // "Run BibTeX" and "Edit bib file" ("$s" is filled) and its message lines.
    void takeTexts(std::string runHintTemplate, std::string editHintTemplate);
    // Each time the dialog becomes active.
    void activated();

    void run(std::string_view options);
    void showLogFile();
    void showConsole();
    void editBibFile();
    void showManualPage();
    // The file dialog for the bibliography; Cancel changes nothing.
    void chooseBibliography();

private:
    void showHints();

    Workbench& workbench_;
    BibtexView& view_;
    BibtexServices services_;
    BibtexChooserTexts chooserTexts_;
    std::string runHintTemplate_;
    std::string editHintTemplate_;
};

}  // namespace orvo
