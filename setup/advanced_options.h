#pragma once
// "Advanced Orvo options" (Form21): the less often changed settings of
// ConfigFile on five pages. The page values are edited as working copies and
// taken over by Apply, which writes ConfigFile and has the configuration
// loaded anew; Abort drops them. Four controls act at once: the editor
// choice, "Start editor with", "Replace virtual fonts" and "Autoscale fonts".
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvo {

class ConfigSectionWriter;
class Desktop;
class Environment;
class FileSystem;
class MainWindowView;
class UserInteraction;
struct Workbench;

inline constexpr int kAdvancedOptionsNumber = 21;
inline constexpr int kAdvancedOptionsHelpContext = 1530;

// The dialog's messages (UI-string lines 326 to 328), in order.
enum class AdvancedText { ProgramChooserTitle, AllFiles, Programs };

// The check boxes, each showing one boolean key.
enum class AdvancedFlag {
    ShowOnTaskTray,
    ShowOnTaskBar,
    UseGradientCaption,
    RunDosWindow,
    AlwaysShowRedirectScreen,
    CompileUseBTM,
    QuitUseBTM,
    RunAutostartBatchfile,
    AlwaysDevirtualize,  // at once
    UseCompiledHTML,
    ScaleFonts,          // at once
    AutoBibIndex,
};

// The text fields taken over by Apply.
enum class AdvancedField {
    MainExtension,
    CurrentExtension,
    ManualPageDir,
    HelpFilesDir,
    OrvoSelectionsOptionsDir,
    BlockMarker,
    EndBlockMarker,
};

enum class AdvancedFont { Menus, Speedbar, Console };
enum class AdvancedList { Kill, Cleanup, Delete };

struct WorkingFont {
    std::string name;
    int size = 0;
    bool operator==(const WorkingFont&) const = default;
};

// Every value the pages show, as the dialog holds it until Apply.
struct AdvancedPage {
    std::vector<std::pair<AdvancedFlag, bool>> flags;
    std::vector<std::pair<AdvancedField, std::string>> fields;
    int autoSave = 0;
    int maxCompileRuns = 0;
    WorkingFont fonts[3];           // by AdvancedFont
    std::string lists[3];           // by AdvancedList, ';'-separated
    std::string language;           // the interface language's code
    bool flag(AdvancedFlag which) const;
    const std::string& field(AdvancedField which) const;
    void setFlag(AdvancedFlag which, bool on);
    void setField(AdvancedField which, std::string text);
};

// The font field's text: "Tahoma; 8 pt.".
std::string fontFieldText(const WorkingFont& font);
// A ';'-separated list as the lines of its editor, and back: lines joined
// with ';', none after the last; no lines give the empty text.
std::vector<std::string> listLines(const std::string& list);
std::string joinedList(const std::vector<std::string>& lines);

// The folder chooser, asked for a purpose ("advanced1" manual pages,
// "advanced2" help files, "advanced3" list folder) on a start folder: the
// chosen folder, ending in '/', or nothing.
using AdvancedFolderChooser =
    std::function<std::optional<std::string>(const std::string& purpose, const std::string& startFolder)>;

struct AdvancedOptionsServices {
    FileSystem& files;
    Environment& environment;
    UserInteraction& ui;
    const Desktop& desktop;
    MainWindowView& mainWindow;
    // The sections of the parts above core that every ConfigFile pass writes.
    std::span<const ConfigSectionWriter* const> configSections;
    AdvancedFolderChooser chooseFolder;
    // The configuration load once more, after Apply wrote ConfigFile.
    std::function<void()> reloadConfiguration;
};

class AdvancedOptionsView {
public:
    virtual ~AdvancedOptionsView() = default;
    virtual void showPage(const AdvancedPage& page) = 0;
    // The interface languages by name, `selected` among them or -1.
    virtual void showLanguages(const std::vector<std::string>& names, int selected) = 0;
    // The editor names to choose from, `selected` among them or -1.
    virtual void showEditors(const std::vector<std::string>& names, int selected) = 0;
    virtual void showStartEditorWith(const std::string& program) = 0;
    // The auto-save field shows only for an editor that can be asked to save.
    virtual void showAutoSave(bool shown) = 0;
    virtual void showFont(AdvancedFont which, const WorkingFont& font) = 0;
    // "Autoscale fonts" ticked: the font fields cannot be changed.
    virtual void enableFonts(bool enabled) = 0;
    virtual void showFolder(AdvancedField which, const std::string& folder) = 0;
    virtual void closeWindow() = 0;
};

class AdvancedOptions {
public:
    AdvancedOptions(Workbench& workbench, AdvancedOptionsView& view, AdvancedOptionsServices services);

    // Every control from the workbench's values; the working copies made.
    void open(const std::vector<std::string>& messages);

    const AdvancedPage& page() const { return page_; }
    void setFlag(AdvancedFlag which, bool on);
    void setField(AdvancedField which, std::string text);
    void setAutoSave(int minutes) { page_.autoSave = minutes; }
    void setMaxCompileRuns(int runs) { page_.maxCompileRuns = runs; }
    // A font chosen in the font chooser; ignored while fonts scale themselves.
    void setFont(AdvancedFont which, WorkingFont font);
    // The language at `index` of the language choice.
    void setLanguage(int index);
    // An edited list's lines, applied in its editor.
    void setList(AdvancedList which, const std::vector<std::string>& lines);

    // The editor picked in "Editor for Orvo": active at once.
    void chooseEditor(const std::string& name);
    // "Start editor with": cleared, then the program the user picks (or
    // nothing when the chooser is cancelled); active at once.
    void browseStartEditorWith();
    // A folder field's browse button: the folder chooser for its purpose.
    void browseFolder(AdvancedField which);

    // Takes the page over, writes ConfigFile without window geometry, has
    // the configuration loaded anew (only from a file that was written) and
    // closes.
    void apply();
    // Closes without taking the page over.
    void abort();

private:
    std::string message(AdvancedText which, const char* fallback) const;
    bool autoSaveShown() const;

    Workbench& workbench_;
    AdvancedOptionsView& view_;
    AdvancedOptionsServices services_;
    std::vector<std::string> messages_;
    AdvancedPage page_;
};

}  // namespace orvo
