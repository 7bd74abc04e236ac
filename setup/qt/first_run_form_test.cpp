// The initialization dialog offscreen, on fakes with the shipped language
// files: its controls and their names, Start with a gap (Abort and Retry),
// the language switch, the folder chooser, Abort and the close button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/workbench.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_user_interaction.h"
#include "setup/qt/first_run_form.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

// Returns an empty string when no label has that name, so a missing label fails the comparison
// instead of crashing.
QString labelText(QWidget* window, const char* name) {
    auto* label = window->findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

class FirstRunFormTest : public ::testing::Test {
protected:
    FakeFileSystem files;
    FakeUserInteraction ui;
    Workbench workbench;
    std::vector<std::pair<std::string, std::string>> chooserCalls;
    std::optional<std::string> chosenFolder;
    std::unique_ptr<FirstRunDialog> logic;
    std::unique_ptr<FirstRunForm> form;

    // Puts the shipped US and DE strings and introductions under the fake program folder, and
    // seeds the three detected folders the dialog opens with.
    FirstRunFormTest() {
        for (const char* name : {"US.SCR", "DE.SCR", "US_INTRO.LST", "DE_INTRO.LST"})
            files.addFile(std::string("/opt/orvo/") + name, shippedFile(name));
        workbench.OrvoBTMDir = workbench.programDir = "/opt/orvo/";
        workbench.uiStrings = shippedLines("US.SCR");
        FirstRunChoices detected;
        detected.web2cDir = "/usr/share/texlive/";
        detected.web2cBinDir = "/usr/bin/";
        detected.ownTeXTreeDir = "/home/u/texfiles/";
        logic = std::make_unique<FirstRunDialog>(
            workbench, detected,
            FirstRunDialogServices {files, ui, [this](const std::string& purpose, const std::string& start) {
                                        // Each chooser call is recorded with its purpose and start
                                        // folder, then answered with chosenFolder; an empty
                                        // chosenFolder plays a cancelled chooser.
                                        chooserCalls.emplace_back(purpose, start);
                                        return chosenFolder;
                                    }});
        form = std::make_unique<FirstRunForm>(*logic, workbench);
        form->show();
    }
};

TEST_F(FirstRunFormTest, OpensOnTheDetectedValuesWithEveryControlNamed) {
    EXPECT_EQ(form->windowTitle(), "Orvo initialization");
    EXPECT_EQ(form->folderField(FolderField::Web2cRoot)->text(), "/usr/share/texlive/");
    EXPECT_EQ(form->folderField(FolderField::Web2cExecutables)->text(), "/usr/bin/");
    EXPECT_EQ(form->folderField(FolderField::OwnFolder)->text(), "/home/u/texfiles/");
    EXPECT_EQ(form->languageChoice()->currentText(), "English (US)");
    EXPECT_TRUE(form->introductionField()->toPlainText().startsWith("Welcome to Orvo"));
    // findChild without a name returns the first radio button found, here the user folder choice.
    EXPECT_TRUE(form->findChild<QRadioButton*>()->isChecked()) << "the user's configuration folder";
    EXPECT_TRUE(form->findChild<QCheckBox*>("CheckBox3")->isChecked());
    EXPECT_FALSE(form->findChild<QCheckBox*>("CheckBox1")->isChecked());
    EXPECT_TRUE(form->findChild<QCheckBox*>("CheckBox4")->isChecked());
    EXPECT_EQ(form->folderField(FolderField::OwnFolder)->accessibleName(), "Own TeX folder");
    EXPECT_EQ(form->folderField(FolderField::Web2cRoot)->accessibleName(), "Web2c root");
    EXPECT_EQ(form->changeFolderButton(FolderField::Web2cExecutables)->accessibleName(),
              "Change folder: Web2c executables");
    EXPECT_EQ(form->languageChoice()->accessibleName(), "Language");
    EXPECT_EQ(form->startButton()->toolTip(), "Accept settings ");
    EXPECT_EQ(form->abortButton()->toolTip(), "Stop installation of Orvo");
}

TEST_F(FirstRunFormTest, StartWithAnEmptyFieldAsksAbortOrRetry) {
    struct Case {
        FolderField field;
        MessageAnswer answer;
        bool open;
    };
    const Case cases[] = {
        {FolderField::Web2cRoot, MessageAnswer::Retry, true},
        {FolderField::Web2cExecutables, MessageAnswer::Retry, true},
        {FolderField::OwnFolder, MessageAnswer::Abort, false},
    };
    // Each case empties one field, answers the gap message, checks whether the dialog stays, then
    // types the old value back so the next case has only its own gap.
    for (const Case& c : cases) {
        ui.shown.clear();
        form->show();
        QLineEdit* field = form->folderField(c.field);
        QString before = field->text();
        field->selectAll();
        // Delete on the selected text goes through textEdited, so the logic sees the emptied
        // field.
        QTest::keyClick(field, Qt::Key_Delete);
        ui.answers = {c.answer};
        form->startButton()->click();
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].buttons, MessageButtons::AbortRetry);
        EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(ui.shown[0].text, "Please fill in the language, the Web2c root, the Web2c executables folder and "
                                    "your own TeX folder.");
        EXPECT_EQ(form->isVisible(), c.open);
        EXPECT_TRUE(logic->aborted()) << "closing the dialog now ends the program";
        QTest::keyClicks(field, before);
    }
    // The last case answers Abort, so the dialog ends rejected.
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

TEST_F(FirstRunFormTest, StartTakesTheEditedValues) {
    form->folderField(FolderField::OwnFolder)->setText("");
    // The path is typed without a trailing slash; Start adds one, as the expected "/data/my tex/"
    // shows.
    QTest::keyClicks(form->folderField(FolderField::OwnFolder), "/data/my tex");
    form->findChild<QCheckBox*>("CheckBox1")->click();
    form->startButton()->click();
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(logic->aborted());
    EXPECT_EQ(logic->choices().ownTeXTreeDir, "/data/my tex/");
    EXPECT_TRUE(logic->choices().desktopShortcut);
}

TEST_F(FirstRunFormTest, ALanguageSwitchRetextsTheDialogAndItsIntroduction) {
    int german = -1;
    for (std::size_t i = 0; i < logic->languages().entries.size(); ++i)
        if (logic->languages().entries[i].code == "DE") german = int(i);
    ASSERT_GE(german, 0);
    form->languageChoice()->setCurrentIndex(german);
    // setCurrentIndex does not emit activated, so the test emits it to reach the logic's language
    // switch.
    emit form->languageChoice()->activated(german);
    // The German caption keeps its own mnemonic marker; only accessible names have it stripped.
    EXPECT_EQ(labelText(form.get(), "Label1"), "&Sprache");
    EXPECT_EQ(form->startButton()->text(), "Sta&rten");
    EXPECT_EQ(form->folderField(FolderField::OwnFolder)->accessibleName(), "Eigener TeX- Ordner");
    EXPECT_TRUE(form->introductionField()->toPlainText().startsWith("Willkommen bei Orvo"));
    EXPECT_EQ(form->introductionField()->accessibleName(), "Einführung");
    EXPECT_EQ(workbench.OrvoLanguage, "DE");
    EXPECT_EQ(logic->choices().language, "DE");
    EXPECT_EQ(form->folderField(FolderField::Web2cRoot)->text(), "/usr/share/texlive/") << "values stay";
    // The gap's message comes in the new language.
    form->folderField(FolderField::Web2cRoot)->clear();
    ui.answers = {MessageAnswer::Retry};
    form->startButton()->click();
    ASSERT_EQ(ui.shown.size(), 1u);
    // rfind with start position 0 returns 0 only when the text starts with the phrase, so this is
    // a starts-with check.
    EXPECT_EQ(ui.shown[0].text.rfind("Bitte geben Sie", 0), 0u);
}

TEST_F(FirstRunFormTest, ChangeFolderAndADoubleClickOpenTheChooserForTheFieldsPurpose) {
    chosenFolder = "/opt/texlive/2024";
    form->changeFolderButton(FolderField::Web2cRoot)->click();
    EXPECT_EQ(form->folderField(FolderField::Web2cRoot)->text(), "/opt/texlive/2024/");
    chosenFolder.reset();  // cancelled: the field stays
    // The double click reaches the chooser with the purpose "web2cbin"; the cancelled answer
    // leaves "/usr/bin/" in place.
    QTest::mouseDClick(form->folderField(FolderField::Web2cExecutables), Qt::LeftButton);
    EXPECT_EQ(form->folderField(FolderField::Web2cExecutables)->text(), "/usr/bin/");
    form->folderField(FolderField::OwnFolder)->clear();
    // With the own folder empty, the chooser starts in the file system's current folder with a
    // slash added, "/launch/".
    files.current = "/launch";
    chosenFolder = "/home/u/tex/";
    form->changeFolderButton(FolderField::OwnFolder)->click();
    ASSERT_EQ(chooserCalls.size(), 3u);
    EXPECT_EQ(chooserCalls[0], (std::pair<std::string, std::string> {"web2c", "/usr/share/texlive/"}));
    EXPECT_EQ(chooserCalls[1], (std::pair<std::string, std::string> {"web2cbin", "/usr/bin/"}));
    EXPECT_EQ(chooserCalls[2], (std::pair<std::string, std::string> {"owndir", "/launch/"}))
        << "empty: the current folder";
    EXPECT_EQ(logic->choices().ownTeXTreeDir, "/home/u/tex/");
}

TEST_F(FirstRunFormTest, AbortTheCloseButtonAndEscapeAllAbort) {
    // Way 0 clicks Abort, 1 closes the window, 2 presses Escape; each must end hidden, rejected
    // and with the logic aborted.
    for (int way = 0; way < 3; ++way) {
        form->show();
        if (way == 0) form->abortButton()->click();
        if (way == 1) form->close();
        if (way == 2) QTest::keyClick(form.get(), Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible()) << way;
        EXPECT_EQ(form->result(), QDialog::Rejected) << way;
        EXPECT_TRUE(logic->aborted()) << way;
    }
}

TEST_F(FirstRunFormTest, TheProgramFolderIsOfferedOnlyWhereTheUserMayWrite) {
    EXPECT_TRUE(form->programFolderChoice()->isEnabled());
    files.readOnlyDirectories.insert("/opt/orvo");
    // A second logic on the same choices now finds /opt/orvo read-only, so its form disables the
    // program folder and the choice falls back to the user folder.
    FirstRunDialog readOnly(workbench, logic->choices(), {files, ui, nullptr});
    FirstRunForm shown(readOnly, workbench);
    EXPECT_FALSE(shown.programFolderChoice()->isEnabled());
    EXPECT_FALSE(readOnly.choices().storeInProgramFolder);
}

}  // namespace
}  // namespace orvo
