/*
 * Checks how language codes map to Qt's names, and that applying a language switches the texts of
 * Qt's own message-box buttons and file dialog, then back to English for a code mapped to "en" and
 * for one with no translation.
 */
#include "platform/qt/qt_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

namespace orvo {
namespace {

TEST(QtLocaleName, TheUiStringFilesCodeBecomesQtsLanguageName) {
    // Each pair is a code and its expected name: spaces are trimmed, while a slash, dots or a
    // digit give an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"US", "en"}, {"UK", "en"}, {"DE", "de"}, {" de ", "de"}, {"NL", "nl"},
        {"", ""},     {"D/E", ""},  {"../x", ""}, {"DE1", ""},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(qtLocaleName(code), name) << code;
}

std::string cancelText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    // Any mnemonic ampersand is removed so the comparison does not depend on where Qt puts it.
    return box.button(QDialogButtonBox::Cancel)->text().remove('&').toStdString();
}

// Qt's own file dialog, as the file choosers show it: its labels and its
// buttons, without their mnemonics.
QStringList fileDialogTexts() {
    QFileDialog dialog;
    // Forces Qt's widget dialog, so its labels and buttons exist as child widgets that can be
    // collected.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text().remove('&');
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) texts << button->text().remove('&');
    return texts;
}

TEST(QtTranslations, QtsOwnDialogsSpeakTheAppliedLanguageAndEnglishAgainAfterUs) {
    int argc = 0;
    QApplication application(argc, nullptr);
    QtTranslations translations;
    ASSERT_EQ(cancelText(), "Cancel");

    ASSERT_TRUE(translations.apply("DE")) << "qtbase_de is installed by the install script";
    EXPECT_EQ(cancelText(), "Abbrechen");
    QStringList german = fileDialogTexts();
    for (const char* text : {"Suchen in:", "Dateiname:", "Dateien des Typs:", "Öffnen", "Abbrechen"})
        EXPECT_TRUE(german.contains(QString::fromUtf8(text))) << text << ": " << german.join(" | ").toStdString();

    // "US" maps to "en", so this removes the German translator and returns false.
    EXPECT_FALSE(translations.apply("US"));
    EXPECT_EQ(cancelText(), "Cancel");
    QStringList english = fileDialogTexts();
    for (const char* text : {"Look in:", "File name:", "Files of type:", "Open", "Cancel"})
        EXPECT_TRUE(english.contains(text)) << text << ": " << english.join(" | ").toStdString();
    // "XX" passes the letter check but no qtbase_xx file loads, so apply() returns false.
    EXPECT_FALSE(translations.apply("XX")) << "no translation: Qt's English";
    EXPECT_EQ(cancelText(), "Cancel");
}

}  // namespace
}  // namespace orvo
