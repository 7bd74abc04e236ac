// "Generate (La)TeX formats" and "Select languages" offscreen: made together
// by the utilities entry, their texts in two languages, the choosers opened
// from their fields, languages moved by the keyboard and the buttons, and
// the selection going with format generation.
#include "dialogs/qt/format_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include "core/workbench.h"
#include "dialogs/qt/language_selection_form.h"
#include "tests/dialog_rig.h"
#include "tests/fake_actions.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

// The store folder ends in a slash, so appending "LANGUAGE.DAT" to it yields the path the Generate
// test reads; the constructor also registers it as an existing directory, and the form is expected
// to show it in Edit4.
constexpr const char* kStore = "/home/u/texfiles/web2c/";

class FormatFormTest : public ::testing::Test, protected test::DialogRig {
protected:
    // The order matters: the workbench settings and the files must be in place before
    // provideFormatGeneration registers the two forms and "&makeformat" opens them. Both forms are
    // then looked up by object name, so every test starts from freshly made windows.
    FormatFormTest() {
        // The forms of a test before are gone.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        workbench.uiStrings = shippedLines("US.SCR");
        workbench.RunDosWindow = false;
        workbench.FourDosProgram = "/opt/orvo/orvocmd";
        workbench.FourDosOptions = "/c";
        workbench.OrvoBTMDir = "/opt/orvo/";
        workbench.OrvoSelectionsOptionsDir = "/opt/orvo/";
        workbench.OrvoLanguage = "US";
        workbench.OwnTeXTreeDir = "/home/u/texfiles/";
        files.addDirectory(kStore);
        files.addFile("/opt/orvo/COMPILER.LST", shippedFile("COMPILER.LST"));
        files.addFile("/opt/orvo/HYPHEN.LST", shippedFile("HYPHEN.LST"));
        files.addFile("/opt/orvo/FORMATS/latexlang.FOR", shippedFile("FORMATS/latexlang.FOR"));
        // The services give no folder chooser, and the console callback only counts how often
        // format generation asks to show the console.
        provideFormatGeneration(context, {nullptr, chooser, console, [this] { ++consoleShown; }}, nullptr);
        dialogs.dispatchUtility("&makeformat");
        QApplication::processEvents();
        form = findForm<FormatForm>("TForm4");
        languages = findForm<LanguageSelectionForm>("TForm14");
    }
    // A form is found only when its object name and its type both match, and nullptr comes back
    // when none does. The tests guard against that with ASSERT_TRUE before using the form.
    template <class Form>
    static Form* findForm(const char* name) {
        for (QWidget* each : QApplication::topLevelWidgets())
            if (each->objectName() == name)
                if (auto* found = qobject_cast<Form*>(each)) return found;
        return nullptr;
    }
    // The search is recursive over all children. A missing control is reported with its name as a
    // non-fatal failure, and nullptr is still returned.
    template <class T>
    T* control(QWidget* in, const char* name) {
        T* found = in->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Processing events after the click lets queued reactions, such as opened dialogs and redrawn
    // lists, finish before the next expectation runs.
    void click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton);
        QApplication::processEvents();
    }

    FakeChooserView chooser;
    int consoleShown = 0;
    // QPointer turns into null once a form is deleted, so a closed window shows up as a false
    // pointer instead of a dangling one.
    QPointer<FormatForm> form;
    QPointer<LanguageSelectionForm> languages;
};

TEST_F(FormatFormTest, TheEntryMakesBothAndShowsFormatGeneration) {
    ASSERT_TRUE(form);
    ASSERT_TRUE(languages);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(languages->isVisible()) << "shown only by Languages";
    EXPECT_EQ(control<QLineEdit>(form, "Edit7")->text(), "etex");
    EXPECT_EQ(control<QLineEdit>(form, "Edit4")->text(), kStore);
    // The first available language comes from the prepared HYPHEN.LST. Its entry shows the name
    // followed by a description in parentheses.
    EXPECT_EQ(control<QListWidget>(languages, "ListBox1")->item(0)->text(), "english (US English)");
    click(control<QPushButton>(form, "BitBtn7"));
    EXPECT_TRUE(languages->isVisible());
}

// Each case swaps the UI-string file and calls languageApplied. Both windows must then show the
// new texts, which proves that the selection window is retranslated together with format
// generation.
TEST_F(FormatFormTest, TextsInEitherLanguage) {
    ASSERT_TRUE(form);
    const struct {
        const char* file;
        const char* title;
        const char* label;
        const char* generate;
        const char* selectionTitle;
    } cases[] = {
        {"US.SCR", "Generate (La)TeX formats", "&Input file", "&Generate", "Select languages"},
        {"DE.SCR", "(La)TeX-Formate erzeugen", "&Eingabedatei", "Erzeu&gen", "Sprachen auswählen"},
    };
    for (const auto& c : cases) {
        workbench.uiStrings = shippedLines(c.file);
        dialogs.languageApplied();
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.title)) << c.file;
        EXPECT_EQ(control<QLabel>(form, "Label1")->text(), QString::fromUtf8(c.label)) << c.file;
        EXPECT_EQ(control<QPushButton>(form, "BitBtn10")->text(), QString::fromUtf8(c.generate)) << c.file;
        // The input field's accessible name follows its label with the mnemonic ampersand removed,
        // so it changes with the language too.
        EXPECT_EQ(control<QLineEdit>(form, "Edit3")->accessibleName(), QString::fromUtf8(c.label).remove('&'));
        EXPECT_EQ(languages->windowTitle(), QString::fromUtf8(c.selectionTitle)) << c.file;
    }
}

// Only one chosen file is queued. The click on Edit3 uses it, and the later key in Edit2 opens a
// second file dialog that gets no answer. The .FOR file picked for the input fills the format
// name, the program name and the options.
TEST_F(FormatFormTest, ChooserFieldsOpenTheirChoosersByMouseAndKey) {
    ASSERT_TRUE(form);
    ui.chosenFiles.push_back(std::string("/opt/orvo/FORMATS/latexlang.FOR"));
    click(control<QLineEdit>(form, "Edit3"));
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].startFolder, "/opt/orvo/FORMATS/");
    EXPECT_EQ(control<QLineEdit>(form, "Edit2")->text(), "latexlang.fmt");
    EXPECT_EQ(control<QLineEdit>(form, "Edit6")->text(), "latex");
    EXPECT_EQ(control<QLineEdit>(form, "Edit5")->text(), "-etex -translate-file=cp227.tcx");

    QTest::keyClick(control<QLineEdit>(form, "Edit2"), Qt::Key_A);
    QApplication::processEvents();
    EXPECT_EQ(ui.fileDialogs.size(), 2u) << "a key in the format name opens its chooser";
    // The chooser answer 1 picks an entry from the compiler list opened by BitBtn9. The test
    // expects that entry to be "pdftex".
    chooser.answers.push_back(1);
    click(control<QPushButton>(form, "BitBtn9"));
    EXPECT_EQ(control<QLineEdit>(form, "Edit7")->text(), "pdftex");

    // The options field can be edited, unlike the chooser fields: each typed key must reach the
    // logic's iniOptions without any extra step.
    QLineEdit* options = control<QLineEdit>(form, "Edit5");
    options->clear();
    QTest::keyClicks(options, "-etex");
    EXPECT_EQ(form->logic().fields().iniOptions, "-etex") << "typed options reach the logic";
}

TEST_F(FormatFormTest, ADropMovesTheLanguagesMarkedInTheOtherList) {
    ASSERT_TRUE(languages);
    QListWidget* available = control<QListWidget>(languages, "ListBox1");
    QListWidget* selected = control<QListWidget>(languages, "ListBox2");
    languages->show();
    // The drop carries empty MIME data because the form moves the marked items whatever the
    // payload is. The enter event comes first so the viewport accepts the drop that follows.
    const auto drop = [](QListWidget* on) {
        QMimeData data;
        // A drop goes where the drag entered.
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on->viewport(), &enter);
        QDropEvent event(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on->viewport(), &event);
        QApplication::processEvents();
    };
    // Rows 2 and 1 are marked in that order, and both then move into the selected list with one
    // drop.
    available->item(2)->setSelected(true);
    available->item(1)->setSelected(true);
    drop(selected);
    ASSERT_EQ(selected->count(), 2);
    EXPECT_TRUE(selected->item(0)->text().startsWith("ukenglish")) << "from the last marked to the first";
    // Marking the second selected language and dropping it on the available list moves it back.
    // The test expects it to be appended at the end.
    selected->item(1)->setSelected(true);
    drop(available);
    EXPECT_EQ(selected->count(), 1);
    EXPECT_TRUE(available->item(available->count() - 1)->text().startsWith("usenglishmax"));
}

TEST_F(FormatFormTest, LanguagesMoveByKeyAndButtonAndGoWithTheDialog) {
    ASSERT_TRUE(form && languages);
    QListWidget* available = control<QListWidget>(languages, "ListBox1");
    QListWidget* selected = control<QListWidget>(languages, "ListBox2");
    languages->show();
    // Return on the current row moves that one language. The Select button then moves the marked
    // row 0 behind it, and this order is what the LANGUAGE.DAT check relies on.
    available->setCurrentRow(3);  // ngerman
    QTest::keyClick(available, Qt::Key_Return);
    QApplication::processEvents();
    available->item(0)->setSelected(true);
    click(control<QPushButton>(languages, "BitBtn3"));
    ASSERT_EQ(selected->count(), 2);
    EXPECT_TRUE(selected->item(0)->text().startsWith("ngerman"));
    EXPECT_TRUE(selected->item(1)->text().startsWith("english"));
    click(control<QPushButton>(languages, "Button1"));
    EXPECT_FALSE(languages->isVisible());
    EXPECT_TRUE(dialogs.isOpen(14)) << "OK only hides the selection";

    // After the input file is chosen through BitBtn2, Generate writes LANGUAGE.DAT into the store
    // folder with one "name file" line per selected language, in selection order.
    ui.chosenFiles.push_back(std::string("/opt/orvo/FORMATS/latexlang.FOR"));
    click(control<QPushButton>(form, "BitBtn2"));
    click(control<QPushButton>(form, "BitBtn10"));
    const std::string dat = files.files.at(std::string(kStore) + "LANGUAGE.DAT");
    EXPECT_NE(dat.find("ngerman loadhyph-de-1996.tex\nenglish hyphen.tex\n"), std::string::npos) << dat;

    click(control<QPushButton>(form, "BitBtn7"));
    // screenFactors is indexed by dialog number minus one. Widening the open selection by 100
    // pixels must raise its stored x factor once the window closes.
    const double before = workbench.screenFactors[kLanguageSelectionDialogNumber - 1].x;
    languages->resize(languages->width() + 100, languages->height());
    // A No is queued for the message that closing with OK raises. After that, the test expects
    // LANGUAGE.DAT to be gone from the store folder.
    ui.answers.push_back(MessageAnswer::No);
    click(control<QPushButton>(form, "SpeedButton8"));
    EXPECT_GT(workbench.screenFactors[kLanguageSelectionDialogNumber - 1].x, before)
        << "the open selection's size is kept as format generation closes";
    EXPECT_FALSE(dialogs.isOpen(4));
    EXPECT_FALSE(dialogs.isOpen(14)) << "the selection goes with format generation";
    EXPECT_FALSE(files.fileExists(std::string(kStore) + "LANGUAGE.DAT"));
}

}  // namespace
}  // namespace orvo
