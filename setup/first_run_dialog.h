#pragma once
// The logic of the initialization dialog Form5: the language with its
// introduction, the TeX Live folders, the own TeX folder, where ConfigFile
// goes, and the desktop's shortcuts and file association. Start checks the
// input (Abort and Retry on a gap); Abort, closing the window or a
// termination signal end the first run with nothing written.
#include <functional>
#include <optional>
#include <string>

#include "core/language_state.h"
#include "setup/first_run_choices.h"

namespace orvo {

class FileSystem;
class UserInteraction;
struct Workbench;

// The window's number (its `Screens` keys) and class.
inline constexpr int kFirstRunDialogNumber = 5;
inline constexpr const char* kFirstRunWindow = "Form5";
// Dialog messages: incomplete input, and the shortcuts' name.
inline constexpr std::size_t kIncompleteInputMessage = 0;

enum class FolderField { Web2cRoot, Web2cExecutables, OwnFolder };

// Opens the folder chooser modally for `purpose` ("web2c", "web2cbin",
// "owndir") on `startFolder`: the chosen folder, ending in '/', or nothing.
using FirstRunFolderChooser =
    std::function<std::optional<std::string>(const std::string& purpose, const std::string& startFolder)>;

struct FirstRunDialogServices {
    FileSystem& files;
    UserInteraction& ui;
    FirstRunFolderChooser chooseFolder;
};

enum class StartOutcome { Started, Retry, Aborted };

// The window as designed on the 800 x 600 design screen.
inline constexpr int kFirstRunDesignWidth = 720;
inline constexpr int kFirstRunDesignHeight = 600;

struct WindowSize {
    int width = 0;
    int height = 0;
};

class FirstRunDialog {
public:
    // The dialog's creation: the languages of the UI-string files with US
    // selected, the introduction, the detected values.
    FirstRunDialog(Workbench& workbench, FirstRunChoices detected, FirstRunDialogServices services);

    const LanguageChoice& languages() const { return languages_; }
    const std::string& introduction() const { return introduction_; }
    const FirstRunChoices& choices() const { return choices_; }
    // The user's edits of the fields and boxes.
    FirstRunChoices& edit() { return choices_; }
    // "Orvo program directory" can hold ConfigFile only where the user may write.
    bool programFolderOffered() const { return programFolderOffered_; }
    const std::string& folder(FolderField field) const { return choices_.*member(field); }

    // Another language: the workbench takes its code, character set and UI
    // strings (the view then re-texts itself) and its introduction.
    void chooseLanguage(int index);
    // "Change folder" (or a double click on the field): the chooser on the
    // field's folder, or on the current folder when it is empty.
    void changeFolder(FolderField field);
    // Start: Started with complete input. A gap shows the dialog's message
    // with Abort and Retry: Retry returns to the dialog, Abort ends it.
    StartOutcome start();
    void abort() { aborted_ = true; }
    // The window's size on a screen of `screen` pixels from the dialog's
    // `Screens` factors, and the factors its size at closing leaves there.
    WindowSize windowSize(WindowSize screen) const;
    void storeWindowSize(WindowSize size, WindowSize screen);
    // Set from creation until Start finds the input complete; closing the
    // window in any other way than Start leaves it set.
    bool aborted() const { return aborted_; }

private:
    static std::string FirstRunChoices::* member(FolderField field);
    void readIntroduction();

    Workbench& workbench_;
    FirstRunChoices choices_;
    FirstRunDialogServices services_;
    LanguageChoice languages_;
    std::string introduction_;
    bool programFolderOffered_ = false;
    bool aborted_ = true;
};

}  // namespace orvo
