// The spell-checker's window offscreen, on the test document with a word
// list for a dictionary: what it lists, what Replace, Ignore and Add do by
// mouse and keyboard, its texts in both languages, its accessible names
// and tab order, and the position it keeps when it closes.
#include "editor/orvospell/qt/spell_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "editor/orvospell/fake_spelling_dictionary.h"
#include "editor/orvospell/spell_session.h"
#include "editor/orvospell/spelling_fixture.h"
#include "platform/fake/fake_file_system.h"

namespace orvo {
namespace {

// The window title shows this path's file name, "paper.tex".
constexpr const char* kFile = "/doc/paper.tex";
constexpr const char* kConfig = "/home/u/ORVO.INI";

// Each test gets a fake file system holding the document and a config file, plus a fake
// dictionary. show() builds the session and the window from them.
class SpellWindowTest : public ::testing::Test {
protected:
    FakeFileSystem files;
    FakeSpellingDictionary dictionary;
    std::unique_ptr<SpellSession> session;
    std::unique_ptr<SpellWindow> window;

    SpellWindowTest() {
        files.addDirectory("/doc");
        files.addDirectory("/home/u");
        files.files[kFile] = test::kMisspelledDocument;
        // The config file already has another section, so the position test can see [OrvoSpell]
        // appended after it.
        files.files[kConfig] = "[Options]\r\nXScreenPos=5\r\n";
        // Each entry names a word the dictionary rejects and the suggestions it gives for it.
        dictionary.wrong = {{"smple", {"simple", "sample"}}, {"wrogn", {"wrong"}}, {"mispeled", {}}};
    }

    // Opens the document in a new session that does not skip comments. It then builds, places and
    // shows the window, at 40, 50 unless told otherwise.
    void show(SpellLanguage language = SpellLanguage::English, std::optional<int> left = 40,
              std::optional<int> top = 50) {
        session = std::make_unique<SpellSession>(SpellSessionServices {files, dictionary}, false);
        session->open(kFile);
        window = std::make_unique<SpellWindow>(
            SpellWindowSetup {*session, files, language, kConfig, left, top, {"a note of the start"}});
        window->place();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    template <typename T>
    T* child(const char* name) const {
        return window->findChild<T*>(name);
    }
    // Gives each row as "word|line|suggestions", for example "smple|5|simple, sample".
    QStringList listed() const {
        QStringList words;
        auto* list = child<QTreeWidget>("words");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            words << list->topLevelItem(i)->text(0) + "|" + list->topLevelItem(i)->text(1) + "|" +
                         list->topLevelItem(i)->text(2);
        return words;
    }
};

// The field holds both suggestions of the first row and shows the first. The status line carries
// the start note and the count.
TEST_F(SpellWindowTest, ListsTheWordsWithLinesAndSuggestions) {
    show();
    EXPECT_EQ(listed(), (QStringList {"smple|5|simple, sample", "wrogn|5|wrong"}));
    EXPECT_EQ(window->windowTitle(), "Spelling: paper.tex");
    auto* field = child<QComboBox>("replacement");
    EXPECT_EQ(field->currentText(), "simple") << "the first suggestion of the first word";
    EXPECT_EQ(field->count(), 2);
    QString status = child<QLabel>("status")->text();
    EXPECT_TRUE(status.contains("a note of the start")) << status.toStdString();
    EXPECT_TRUE(status.contains("Misspelled words: 2")) << status.toStdString();
}

// "document" is made misspelled before show(), so it sits between smple and wrogn. After one Enter
// replaces row 0, the selection stays at row 0, which is now "document".
TEST_F(SpellWindowTest, EnterInTheFieldReplacesAndTheButtonsAct) {
    dictionary.wrong["document"] = {};
    show();
    auto* field = child<QComboBox>("replacement");
    field->setEditText("sample");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_NE(files.files[kFile].find("\\textbf{sample} document"), std::string::npos) << files.files[kFile];
    EXPECT_EQ(listed(), (QStringList {"document|5|", "wrogn|5|wrong"})) << "one Enter, one word";
    EXPECT_EQ(field->currentText(), "document") << "without suggestions the word itself";

    // Add puts the word into the dictionary and drops it from the list.
    QTest::mouseClick(child<QPushButton>("add"), Qt::LeftButton);
    EXPECT_EQ(dictionary.added, std::vector<std::string> {"document"});
    EXPECT_EQ(listed(), QStringList {"wrogn|5|wrong"});

    // Ignoring the last word empties the list, disables the three action buttons and leaves the
    // file as it is.
    QTest::mouseClick(child<QPushButton>("ignore"), Qt::LeftButton);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(child<QLabel>("status")->text().contains("No misspelled words left in paper.tex"));
    for (const char* button : {"replace", "ignore", "add"}) EXPECT_FALSE(child<QPushButton>(button)->isEnabled());
    EXPECT_NE(files.files[kFile].find("wrogn"), std::string::npos) << "ignoring changes nothing";
    // Opening the file again must not bring the ignored word back.
    session->open(kFile);
    window->refresh("");
    EXPECT_TRUE(listed().isEmpty()) << "the ignored word stays ignored";
}

// With writes failing, the file stays unchanged, both rows stay listed and the status says why.
TEST_F(SpellWindowTest, AFailedReplaceSaysWhyAndKeepsTheWord) {
    show();
    files.failWrites = true;
    QTest::mouseClick(child<QPushButton>("replace"), Qt::LeftButton);
    EXPECT_EQ(listed().size(), 2);
    QString status = child<QLabel>("status")->text();
    EXPECT_TRUE(status.contains("could not be written")) << status.toStdString();
    EXPECT_EQ(files.files[kFile], test::kMisspelledDocument);
}

TEST_F(SpellWindowTest, SpeaksGermanWhenAsked) {
    show(SpellLanguage::German);
    EXPECT_EQ(window->windowTitle(), "Rechtschreibung: paper.tex");
    EXPECT_EQ(child<QPushButton>("replace")->text(), "&Ersetzen");
    EXPECT_EQ(child<QPushButton>("close")->text(), QString::fromUtf8("&Schlie\xC3\x9F" "en"));
    EXPECT_EQ(child<QTreeWidget>("words")->headerItem()->text(1), "Zeile");
}

// Checks the accessible names, then walks the focus chain from the list and expects the six named
// widgets in order.
TEST_F(SpellWindowTest, CanBeUsedByKeyboardAndScreenReader) {
    show();
    EXPECT_EQ(child<QTreeWidget>("words")->accessibleName(), "Misspelled words");
    EXPECT_EQ(child<QComboBox>("replacement")->accessibleName(), "Replace with");
    EXPECT_EQ(child<QLabel>("status")->accessibleName(), "Messages");
    const char* order[] = {"words", "replacement", "replace", "ignore", "add", "close"};
    QWidget* widget = child<QWidget>(order[0]);
    for (std::size_t i = 1; i < std::size(order); ++i) {
        widget = widget->nextInFocusChain();
        // Widgets that take no focus by Tab (labels, the list's viewport) and
        // the editable field's own line edit come between.
        while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") ||
                          !(widget->focusPolicy() & Qt::TabFocus)))
            widget = widget->nextInFocusChain();
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->objectName().toStdString(), order[i]);
    }
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << "Escape closes";
}

// Closing writes the window's final x and y under a new [OrvoSpell] section after the existing
// one.
TEST_F(SpellWindowTest, KeepsItsPositionInConfigFileWhenItCloses) {
    show(SpellLanguage::English, 40, 50);
    EXPECT_EQ(window->pos(), QPoint(40, 50));
    window->move(70, 80);
    window->close();
    EXPECT_EQ(files.files[kConfig], "[Options]\r\nXScreenPos=5\r\n[OrvoSpell]\r\nSpellPosX=" +
                                        std::to_string(window->x()) + "\r\nSpellPosY=" + std::to_string(window->y()) +
                                        "\r\n");
    EXPECT_EQ(window->pos(), QPoint(70, 80));
}

// A saved corner far off the screen is moved so the window's top-left lies in the primary screen's
// available area.
TEST_F(SpellWindowTest, ACornerOffTheScreenComesBack) {
    show(SpellLanguage::English, -5000, 90000);
    QRect screen = QApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->geometry().topLeft())) << window->x() << "," << window->y();
}

}  // namespace
}  // namespace orvo
