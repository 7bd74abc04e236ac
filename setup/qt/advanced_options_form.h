#pragma once
// "Advanced Orvo options" (Form21): five pages, the list editor panel that
// takes their place while a list is edited, and the desktop's font chooser.
// Shown without blocking the main window; gone when it closes.
#include <functional>
#include <map>
#include <optional>

#include "setup/advanced_options.h"
#include "setup/qt/support_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;

namespace orvo {

class AdvancedOptionsForm : public SupportDialog, public AdvancedOptionsView {
    Q_OBJECT
public:
    AdvancedOptionsForm(SupportWindowContext context, AdvancedOptionsServices services, QWidget* parent);

    AdvancedOptions& logic() { return logic_; }
    // The texts of the interface language in force.
    void retranslate();

    // The font chooser: the chosen font, or nothing. The desktop's font
    // dialog unless a test puts its own here; the console font offers
    // fixed-pitch fonts only.
    std::function<std::optional<WorkingFont>(AdvancedFont which, const WorkingFont& current, const QString& title)>
        chooseFont;
    // The window has closed and is about to go.
    std::function<void()> onClosed;

    // AdvancedOptionsView
    void showPage(const AdvancedPage& page) override;
    void showLanguages(const std::vector<std::string>& names, int selected) override;
    void showEditors(const std::vector<std::string>& names, int selected) override;
    void showStartEditorWith(const std::string& program) override;
    void showAutoSave(bool shown) override;
    void showFont(AdvancedFont which, const WorkingFont& font) override;
    void enableFonts(bool enabled) override;
    void showFolder(AdvancedField which, const std::string& folder) override;
    void closeWindow() override;

    void done(int result) override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildGeneralPage();
    QWidget* buildFoldersPage();
    QWidget* buildFontsPage();
    QWidget* buildListsPage();
    QWidget* buildBlockMarkersPage();
    QWidget* buildListEditor();
    QLineEdit* addFolderField(QWidget* page, int row, const char* label, const char* edit, const char* button,
                              AdvancedField field);
    void selectFont(AdvancedFont which);
    void editList(AdvancedList which);
    void closeListEditor(bool apply);
    void syncAccessibleNames();

    AdvancedOptions logic_;
    QStackedWidget* stack_ = nullptr;
    QTabWidget* pages_ = nullptr;
    std::map<AdvancedFlag, QCheckBox*> flags_;
    std::map<AdvancedField, QLineEdit*> fields_;
    QComboBox* languages_ = nullptr;
    QComboBox* editors_ = nullptr;
    QLineEdit* startEditorWith_ = nullptr;
    QLabel* autoSaveLabel_ = nullptr;
    QSpinBox* autoSave_ = nullptr;
    QSpinBox* compileRuns_ = nullptr;
    QLineEdit* fonts_[3] = {};
    QLabel* fontLabels_[3] = {};
    QPushButton* fontButtons_[3] = {};
    QLabel* listLabels_[3] = {};
    QLabel* listTitle_ = nullptr;
    QPlainTextEdit* listText_ = nullptr;
    std::optional<AdvancedList> editedList_;
    bool showing_ = false;  // controls being set from the logic
};

}  // namespace orvo
