// The main window's texts bound to its real controls, switched between the
// shipped languages.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "actions/qt/main_window.h"
#include "core/window_texts.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

// number counts the shipped file's lines from zero, the same index a binding's texts[1] gives.
QString line(const std::vector<std::string>& lines, int number) { return QString::fromStdString(lines[number]); }

// Each language is applied in turn, with a sample of controls checked against the line that feeds
// them. Then every binding's control text must read back as its line.
TEST(QtTextTarget, MainWindowTakesEachLanguagesTextsAndGivesThemBack) {
    MainWindow window;
    WindowTexts texts("TForm1", window.textTarget());
    ASSERT_GE(texts.bindings().size(), 20u) << "the window's labels, pages, buttons and hints are bound";
    auto* pages = window.findChild<QTabWidget*>("PageControl1");
    for (const char* file : {"DE.SCR", "US.SCR"}) {
        std::vector<std::string> lines = shippedLines(file);
        texts.apply(lines, "WESTERN", false);
        EXPECT_EQ(window.windowTitle(), line(lines, 1)) << file;
        EXPECT_EQ(pages->tabText(0), line(lines, 2)) << file;
        EXPECT_EQ(pages->tabText(3), line(lines, 5)) << file;
        EXPECT_EQ(window.findChild<QPushButton*>("BitBtnQuit")->text(), line(lines, 6)) << file;
        EXPECT_EQ(window.findChild<QPushButton*>("BitBtnQuit")->toolTip(), line(lines, 7)) << file;
        EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), line(lines, 23)) << file;
        EXPECT_EQ(window.findChild<QWidget*>("Edit1")->toolTip(), line(lines, 24)) << file;
        EXPECT_EQ(window.findChild<QGroupBox*>("GroupBoxScreenOptions")->title(), line(lines, 61)) << file;
        EXPECT_EQ(window.findChild<QPushButton*>("Button9")->toolTip(), line(lines, 75)) << file;
        // The printer options' "..." button is named by its hint.
        EXPECT_EQ(window.findChild<QToolButton*>("BitBtn10")->accessibleName(), line(lines, 554)) << file;
        // A binding's second text holds its line number in decimal, which is why it goes through
        // stoul.
        for (const TextBinding& binding : texts.bindings())
            EXPECT_EQ(window.textTarget().controlText(binding), lines[std::stoul(binding.texts[1])])
                << file << " " << binding.control;
    }
    // After applying "WESTERN", the window's charset property reads 0.
    EXPECT_EQ(window.property("orvoCharset").toInt(), 0);
}

// A read-only field opens its chooser on a click or a key, which nothing on
// it shows but its hint: every such field's hint says so, in each language.
TEST(QtTextTarget, EveryChoiceFieldsHintSaysAClickChooses) {
    // The cases run in order: built-in texts first, then German, then English applied over German.
    MainWindow window;
    WindowTexts texts("TForm1", window.textTarget());
    struct Case {
        const char* file;
        QString hint;
    };
    const Case cases[] = {{nullptr, "click to choose"}, {"DE.SCR", "zum Auswählen klicken"},
                          {"US.SCR", "click to choose"}};
    for (const Case& c : cases) {
        if (c.file) texts.apply(shippedLines(c.file), "WESTERN", false);
        int fields = 0;
        for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
            if (!field->isReadOnly()) continue;
            ++fields;
            EXPECT_TRUE(field->toolTip().contains(c.hint))
                << (c.file ? c.file : "built in") << " " << field->objectName().toStdString() << ": "
                << field->toolTip().toStdString();
        }
        // There must be exactly nine read-only fields, so a field added or made editable changes
        // the count and must be reflected here.
        EXPECT_EQ(fields, 9) << "main, current, format, editor, previewer, printer, destination, BibTeX, spelling";
    }
}

}  // namespace
}  // namespace orvo
