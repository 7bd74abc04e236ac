#pragma once
// The spell-checker's window, class "TForm22" to the workbench: the
// misspelled words of the file in work with their lines and Hunspell's
// suggestions, a replacement field and the buttons Replace, Ignore, Add and
// Close. Enter in the list or the field replaces; Escape closes. Closing
// keeps the window's position in ConfigFile's [OrvoSpell] section.
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "editor/orvospell/spell_texts.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace orvo {

class FileSystem;
class SpellSession;

struct SpellWindowSetup {
    SpellSession& session;
    FileSystem& files;
    SpellLanguage language = SpellLanguage::English;
    std::string configFile;         // where the position goes; empty: nowhere
    std::optional<int> left, top;   // the saved position
    std::vector<std::string> notes; // what the start has to say
};

class SpellWindow : public QWidget {
    Q_OBJECT
public:
    explicit SpellWindow(SpellWindowSetup setup, QWidget* parent = nullptr);

    // The saved corner, kept on the screen; without one the desktop places
    // the window.
    void place();
    // Checks `file` in place of the one in work (a notice of the workbench).
    void switchTo(const std::string& file);
    // The list shown again from the session, the message line with it.
    void refresh(const std::string& message);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int currentIndex() const;
    void showSuggestions();
    void replaceCurrent();
    void ignoreCurrent();
    void addCurrent();
    // After an action: the message of its problem, or the count left.
    void afterAction(bool done);
    QString text(SpellText id) const;

    SpellWindowSetup setup_;
    QTreeWidget* list_;
    QComboBox* replacement_;
    QLabel* status_;
    QPushButton* replace_;
    QPushButton* ignore_;
    QPushButton* add_;
};

}  // namespace orvo
