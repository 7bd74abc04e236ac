// The "BibTeX" window as a user drives it: made once while it is open and
// anew after it closed, its controls wired to its logic with the mouse and
// the keyboard, named for screen readers, and its texts in German.
#include "dialogs/qt/bibtex_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/workbench.h"
#include "tests/dialog_rig.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

using Words = std::vector<std::string>;

// The main file is /texfiles/paper.tex, and the bibliography sits in a folder with a space in its
// name. The editor setting "&editor" is expected to resolve to the workbench editor "emacs" once
// the bib file is edited.
struct BibtexRig : test::DialogRig {
    BibtexRig() {
        // Twice the 800 x 600 design screen in each direction.
        desktop.screen = {1600, 1200};
        Workbench& w = workbench;
        w.uiStrings = shippedLines("US.SCR");
        w.OrvoBTMDir = "/opt/orvo/";
        w.batchExtension = "BTM";
        w.FourDosProgram = "/opt/orvo/orvocmd";
        w.FourDosOptions = "/c";
        w.RunDosWindow = false;
        w.mainPath = "/texfiles/";
        w.MainFileName = "paper.tex";
        w.bibTeXPath = "/my bibs/";
        w.BibTeXFile = "refs.bib";
        w.BibTeXEditor = "&editor";
        w.BibTeXEditorTXT = "Orvo's text editor";
        w.editor.Editor = "emacs";
        files.addDirectory("/my bibs/");
        // The log that "Show log file" opens: the main file's name with .blg, in the main folder.
        files.addFile("/texfiles/paper.blg");
        // The factory counts each form it makes, so a test can tell a reused dialog from a new
        // one.
        dialogs.provide(kBibtexDialogNumber, [this] {
            ++made;
            form = new BibtexForm(context, [this] { ++consoleShown; }, nullptr);
            return std::make_unique<FormWindow>(form);
        });
    }
    // The QPointer is null once Qt has deleted the form, and deleting null does nothing.
    ~BibtexRig() { delete form; }
    BibtexForm* open() {
        // Returns null if the dispatch made no form.
        dialogs.dispatchUtility("&bibtex");
        return form;
    }
    template <typename T = QPushButton>
    T* control(const char* name) {
        T* found = form ? form->findChild<T*>(name) : nullptr;
        // A missing control is recorded as a failure but still returns null, so callers must check
        // the result before using it.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Only the last process start's arguments; none gives an empty list.
    Words lastStart() const { return processes.starts.empty() ? Words {} : processes.starts.back().argv; }
    // Runs queued events and then deferred deletions. A closed form is then really gone, and
    // actions that arrive through the event loop have run.
    static void settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPointer<BibtexForm> form;
    int made = 0;
    int consoleShown = 0;
};

TEST(BibtexForm, IsMadeOnceWhileOpenAndAnewWithAnEmptyOptionsFieldAfterItClosed) {
    BibtexRig rig;
    BibtexForm* form = rig.open();
    ASSERT_TRUE(form && form->isVisible());
    EXPECT_EQ(form->objectName(), "TForm3");
    EXPECT_EQ(rig.dialogs.openDialogNumber(), kBibtexDialogNumber);
    rig.control<QLineEdit>("Edit2")->setText("-terse");
    EXPECT_EQ(rig.open(), form);
    EXPECT_EQ(rig.made, 1) << "a second click shows the same dialog";
    // Opening the dialog makes the bibliography folder current.
    EXPECT_EQ(rig.files.currentDirectory(), "/my bibs/");

    rig.control("Button2")->click();  // OK
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(rig.dialogs.openDialogNumber(), kMainWindowNumber);
    BibtexRig::settle();
    // The form is deleted after closing, not only hidden.
    EXPECT_TRUE(rig.form.isNull());
    ASSERT_TRUE(rig.open());
    EXPECT_EQ(rig.made, 2);
    EXPECT_EQ(rig.control<QLineEdit>("Edit2")->text(), "");
}

TEST(BibtexForm, ItsButtonsFieldsAndKeysReachTheLogic) {
    BibtexRig rig;
    ASSERT_TRUE(rig.open());
    EXPECT_EQ(rig.control<QLineEdit>("edit1")->text(), "/my bibs/refs.bib");
    EXPECT_EQ(rig.control("Button1")->toolTip(), "Run BibTeX on file paper.tex");
    EXPECT_EQ(rig.control("Button4")->toolTip(), "Edit BibTeX file using Orvo's text editor");

    // Enter in the options field presses "Run BibTeX".
    QLineEdit* options = rig.control<QLineEdit>("Edit2");
    options->setText("-min-crossrefs=3");
    QTest::keyClick(options, Qt::Key_Return);
    // Built as: the shell program, its option, OrvoBTMDir + "BIBTEX." + batchExtension giving
    // "/opt/orvo/BIBTEX.BTM", the main file without ".tex" giving "/texfiles/paper", and the
    // options text as one argument.
    EXPECT_EQ(rig.lastStart(), (Words {"/opt/orvo/orvocmd", "/c", "/opt/orvo/BIBTEX.BTM", "/texfiles/paper",
                                       "-min-crossrefs=3"}));
    EXPECT_EQ(rig.workbench.jobs.originatingDialog, kBibtexDialogNumber);

    QPushButton* log = rig.control("Button3");
    QTest::mouseClick(log, Qt::LeftButton);
    BibtexRig::settle();
    EXPECT_EQ(rig.lastStart(), (Words {"emacs", "/texfiles/paper.blg"}));
    // Remembered so that a later log start would show up as a change in the count.
    const std::size_t starts = rig.processes.starts.size();
    QTest::mouseClick(log, Qt::RightButton);
    BibtexRig::settle();
    EXPECT_EQ(rig.consoleShown, 1);
    EXPECT_EQ(rig.processes.starts.size(), starts) << "the right button opens no log";

    rig.control("Button4")->click();
    EXPECT_EQ(rig.lastStart(), (Words {"emacs", "/my bibs/refs.bib"}));
    // The "&editor" setting has been replaced by the editor that was used.
    EXPECT_EQ(rig.workbench.BibTeXEditor, "emacs");

    rig.workbench.GSView = "xdg-open";
    rig.workbench.ManualPageDir = "/doc/";
    rig.control("BitBtn2")->click();
    // The viewer is GSView, and the page is ManualPageDir + "BIBTEX.PS".
    EXPECT_EQ(rig.lastStart(), (Words {"xdg-open", "/doc/BIBTEX.PS"}));

    // Any key in the bibliography field, and the button beside it, open the chooser.
    rig.ui.chosenFiles = {std::nullopt, std::string("/refs/all.bib")};
    QTest::keyClick(rig.control<QLineEdit>("edit1"), Qt::Key_A);
    BibtexRig::settle();
    EXPECT_EQ(rig.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(rig.control<QLineEdit>("edit1")->text(), "/my bibs/refs.bib") << "cancelled";
    rig.control("BitBtn1")->click();
    ASSERT_EQ(rig.ui.fileDialogs.size(), 2u);
    EXPECT_EQ(rig.ui.fileDialogs[1].title, "Choose bibliography file");
    EXPECT_EQ(rig.ui.fileDialogs[1].filter, "BibTeX databases (*.BIB)|*.BIB|All files|*.*");
    EXPECT_EQ(rig.control<QLineEdit>("edit1")->text(), "/refs/all.bib");
    // The workbench keeps only the name of the chosen file.
    EXPECT_EQ(rig.workbench.BibTeXFile, "all.bib");
}

// Where Tab goes from `widget`: labels and the group take no focus.
QWidget* nextTabStop(QWidget* widget) {
    for (QWidget* next = widget->nextInFocusChain(); next != widget; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus) return next;
    return nullptr;
}

// The pairs follow the tab order. Each control needs its accessible name, and Tab from the control
// before it must land on it.
TEST(BibtexForm, EveryControlHasANameForScreenReadersAndTheTabOrderFollowsTheRows) {
    BibtexRig rig;
    BibtexForm* form = rig.open();
    ASSERT_TRUE(form);
    const std::vector<std::pair<const char*, const char*>> names = {
        {"edit1", "Bibliography"}, {"BitBtn1", "Choose bibliography file"}, {"Edit2", "Options"},
        {"BitBtn2", "Show manual page BibTeX.exe"}, {"Button1", "Run BibTeX"}, {"Button3", "Show log file"},
        {"Button4", "Edit bib file"}, {"Button2", "OK"},
    };
    QWidget* previous = nullptr;
    for (const auto& [object, name] : names) {
        auto* widget = rig.control<QWidget>(object);
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->accessibleName().toStdString(), name);
        if (previous) {
            EXPECT_EQ(nextTabStop(previous), widget) << object;
        }
        previous = widget;
    }
    EXPECT_TRUE(rig.control("Button1")->isDefault());
    EXPECT_EQ(rig.control<QLabel>("Label1")->buddy(), rig.control<QLineEdit>("edit1"));
    EXPECT_EQ(rig.control<QLabel>("Label2")->buddy(), rig.control<QLineEdit>("Edit2"));
}

// The index into the loaded lines is the line number that the form reads, so de[331] is the text
// for Run.
TEST(BibtexForm, TakesTheGermanTextsAfterALanguageSwitch) {
    BibtexRig rig;
    BibtexForm* form = rig.open();
    ASSERT_TRUE(form);
    EXPECT_EQ(rig.control("Button1")->text(), "&Run BibTeX");
    rig.workbench.uiStrings = shippedLines("DE.SCR");
    rig.workbench.BibTeXEditorTXT = "Texteditor von Orvo";
    rig.dialogs.languageApplied();
    const Words de = shippedLines("DE.SCR");
    EXPECT_EQ(form->windowTitle().toStdString(), de[337]);
    EXPECT_EQ(rig.control<QLabel>("Label1")->text().toStdString(), de[330]);
    EXPECT_EQ(rig.control("Button1")->text().toStdString(), de[331]);
    EXPECT_EQ(rig.control("Button3")->text().toStdString(), de[332]);
    EXPECT_EQ(rig.control("Button4")->text().toStdString(), de[333]);
    EXPECT_EQ(rig.control("Button1")->text(), "BibTeX &starten");
    EXPECT_EQ(rig.control("Button1")->accessibleName(), "BibTeX starten");
    // The hint template stays English, while the editor's name comes from the workbench.
    EXPECT_EQ(rig.control("Button4")->toolTip(), "Edit BibTeX file using Texteditor von Orvo");
    rig.control("BitBtn1")->click();
    ASSERT_EQ(rig.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(rig.ui.fileDialogs[0].title, de[336]);
    EXPECT_EQ(rig.ui.fileDialogs[0].filter, de[334] + " (*.BIB)|*.BIB|" + de[335] + "|*.*");
}

}  // namespace
}  // namespace orvo
