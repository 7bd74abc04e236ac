// The workbench assembled as the program entry assembles it, offscreen, on
// this machine's services and a fresh configuration: the advanced options'
// Apply switches the interface language and the console font at once,
// without a restart, and loses nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <cstdlib>

#include "app/services.h"
#include "app/workbench_windows.h"
#include "core/ini_document.h"
#include "setup/qt/advanced_options_form.h"
#include "tests/orvo_process.h"
#include "tests/temp_dir.h"

namespace orvo {
namespace {

// A fresh home for the configuration, the own tree and the runtime files.
struct FreshHome {
    FreshHome() {
        ::setenv("HOME", home.path().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home.path() + ".config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
    }
    test::TempDir home;
};

QString uiLine(const char* file, int line) {
    QFile text(QString::fromStdString(test::stageFolder() + file));
    if (!text.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(text.readAll()).split(QLatin1Char('\n'));
    return line < lines.size() ? lines[line] : QString();
}

TEST(AdvancedOptionsApplyTest, LanguageAndConsoleFontFollowAtOnceAndNothingIsLost) {
    FreshHome fresh;
    Services s;
    WorkbenchWindows windows(s);
    // Offscreen there is nobody to answer the first-run dialog: the program
    // entry runs the first run unattended, and so does this test.
    windows.firstRun.setUnattended(true);
    Startup startup(s.workbench, windows.window, {s.files, s.environment, s.ui, s.desktop, s.programs},
                    windows.startupPorts(), CommandLine {});
    startup.language().onApplied([&windows] {
        windows.translateConsole();
        windows.help.loadTopics();
    });
    ASSERT_EQ(startup.createMainWindow(test::stageFolder()), StartupOutcome::Ready);
    windows.translateConsole();
    startup.finishProgramEntry();
    windows.showProgramOptions();
    windows.reloadThrough(startup);
    windows.window.show();
    QApplication::processEvents();

    Workbench& w = s.workbench;
    const std::string mainFile = w.mainPath + w.MainFileName;
    ASSERT_FALSE(w.MainFileName.empty()) << "the first run's sample";
    w.mainHistory[0] = mainFile;
    w.currentHistory[0] = mainFile;
    auto* pages = windows.window.findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->tabText(0), uiLine("US.SCR", 2));

    // A dialog open meanwhile goes on working in the new language.
    ASSERT_TRUE(windows.dialogs.open(15));
    QPointer<QDialog> run = windows.window.findChild<QDialog*>("TForm15");
    ASSERT_TRUE(run);

    ASSERT_TRUE(windows.dialogs.open(21));
    QPointer<AdvancedOptionsForm> form = windows.window.findChild<AdvancedOptionsForm*>();
    ASSERT_TRUE(form);
    auto* languages = form->findChild<QComboBox*>("ComboBox2");
    int german = languages->findText("Deutsch");
    ASSERT_GE(german, 0);
    languages->setCurrentIndex(german);
    emit languages->activated(german);
    const std::string consoleFont = w.RedirectFont;
    form->chooseFont = [&consoleFont](AdvancedFont, const WorkingFont&, const QString&) {
        return std::optional<WorkingFont>(WorkingFont {consoleFont, 17});
    };
    form->findChild<QPushButton*>("Button3")->click();
    form->findChild<QPushButton*>("BitBtn5")->click();
    QApplication::processEvents();

    EXPECT_EQ(pages->tabText(0), uiLine("DE.SCR", 2)) << "the main window speaks German at once";
    EXPECT_EQ(w.appliedLanguage, "DE");
    auto* consoleList = windows.consoleForm.findChild<QWidget*>("LB");
    ASSERT_NE(consoleList, nullptr);
    EXPECT_EQ(consoleList->font().pointSize(), 17) << "the console's font follows at once";
    EXPECT_EQ(w.mainPath + w.MainFileName, mainFile);
    EXPECT_EQ(w.mainHistory[0], mainFile);
    EXPECT_EQ(w.currentHistory[0], mainFile);
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->isVisible());
    EXPECT_EQ(run->windowTitle(), uiLine("DE.SCR", 344));
    EXPECT_TRUE(!form || !form->isVisible()) << "Apply closes the advanced options";

    IniDocument ini(fresh.home.read(".config/orvo/ORVO.INI"));
    EXPECT_EQ(ini.readString("UserChoice", "OrvoLanguage", ""), "DE");
    EXPECT_EQ(ini.readString("UserChoice", "RedirectFontSize", ""), "17");
    EXPECT_EQ(ini.readString("UserChoice", "MainFileName", ""), mainFile);
    EXPECT_EQ(ini.readString("Options", "MainHistory0", ""), mainFile);

    // Gone, and made anew at its next use.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
    ASSERT_TRUE(windows.dialogs.open(21));
    EXPECT_NE(windows.window.findChild<AdvancedOptionsForm*>(), nullptr);
    run->close();
}

}  // namespace
}  // namespace orvo
