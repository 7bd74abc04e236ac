// The folder chooser and "New folder" offscreen, on real folders: a click in
// the tree and Accept give the folder, Abort gives nothing, a folder made
// through "Create folder" is highlighted, and the controls' texts, names and
// keys.
#include "dialogs/qt/folder_chooser_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

#include "core/workbench.h"
#include "dialogs/qt/new_folder_form.h"
#include "platform/fake/fake_mount_monitor.h"
#include "platform/fake/fake_mount_table.h"
#include "platform/linux/linux_file_system.h"
#include "tests/dialog_rig.h"
#include "tests/shipped_data.h"
#include "tests/temp_dir.h"

namespace orvo {
namespace {

// A name with a space, $(...), a semicolon and a quote. The tests check that such a name becomes a
// folder of exactly that name and that no file X appears.
constexpr const char* kOddName = "a b$(touch X);'c";

// Returns the first item, in tree order, whose Qt::UserRole data (the form's folder role) equals
// the path, or nullptr if there is none.
QTreeWidgetItem* itemOf(QTreeWidget* tree, const std::string& folder) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString().toStdString() == folder) return *it;
    }
    return nullptr;
}

template <typename T>
T* control(QWidget* form, const char* name) {
    // A missing control is recorded as a non-fatal failure that names it, and null is returned.
    T* widget = form->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The next control that Tab reaches.
QWidget* nextTabStop(QWidget* widget) {
    QWidget* next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

void click(QWidget* form, const char* button) { QTest::mouseClick(control<QPushButton>(form, button), Qt::LeftButton); }

// Runs `steps` on the modal dialog of type T once it is up; a dialog the steps
// leave open is cancelled, so a failed step never hangs the test.
template <typename T>
void whenShown(std::function<void(T&)> steps) {
    // With a zero delay, the timer fires once the event loop runs, which is inside the exec() the
    // caller starts next. A whenShown call made inside steps therefore applies to the next modal
    // dialog, such as the New folder dialog opened by Button3.
    QTimer::singleShot(0, [steps] {
        QPointer<T> form = qobject_cast<T*>(QApplication::activeModalWidget());
        EXPECT_TRUE(form) << "the dialog is modal";
        if (!form) return;
        steps(*form);
        // The steps may already have deleted the form or closed it; only a form that still exists
        // and is visible is cancelled.
        if (form && form->isVisible()) form->reject();
    });
}

// Uses the real Linux file system over a temporary home holding tex/paper/paper.tex and
// music/a.ogg, so home has the subfolders tex and music, and tex has paper.
struct ChooserRig : test::DialogRig {
    LinuxFileSystem disk;
    DialogContext diskContext {workbench, mainWindow, shell, dialogs, desktop, ui, disk, shellOpen, launcher};
    FakeMountTable mounts;
    FakeMountMonitor monitor;
    test::TempDir home;

    ChooserRig() {
        // A 1600 x 1200 screen, which the centring test of NewFolderForm relies on.
        desktop.screen = {1600, 1200};
        home.write("tex/paper/paper.tex", "");
        home.write("music/a.ogg", "");
    }
    // home.path() ends with "/" while tree folders do not: the tree shows homeFolder() + "/tex",
    // and a chosen folder comes back as home.path() + "tex/".
    std::string homeFolder() const { return treeFolder(home.path()); }
    FolderChooserServices services() { return {disk, mounts, monitor, homeFolder()}; }
    std::optional<std::string> choose(const std::string& start) {
        return FolderChooserForm::choose(diskContext, services(), nullptr, "Cleaning up files ...", start);
    }
};

// The start folder is home, so its subfolder tex is already listed. Clicking tex makes the caption
// that folder, and Accept returns it with a trailing slash. Afterwards the dialog set reports the
// main window as the open dialog again.
TEST(FolderChooserForm, AClickInTheTreeThenAcceptGivesTheFolder) {
    ChooserRig rig;
    whenShown<FolderChooserForm>([&rig](FolderChooserForm& form) {
        auto* tree = control<QTreeWidget>(&form, "TreeView1");
        QTreeWidgetItem* tex = itemOf(tree, rig.homeFolder() + "/tex");
        ASSERT_TRUE(tex) << "the start folder's subfolders are in view";
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tex).center());
        EXPECT_EQ(form.windowTitle().toStdString(), rig.homeFolder() + "/tex") << "the caption follows";
        click(&form, "Button1");
    });
    EXPECT_EQ(rig.choose(rig.home.path()), std::optional(rig.home.path() + "tex/"));
    EXPECT_EQ(rig.dialogs.openDialogNumber(), kMainWindowNumber);
}

TEST(FolderChooserForm, AbortGivesNothingAndTheChooserIsGone) {
    ChooserRig rig;
    whenShown<FolderChooserForm>([](FolderChooserForm& form) { click(&form, "Button2"); });
    EXPECT_EQ(rig.choose(rig.home.path() + "tex/"), std::nullopt);
    // Deferred deletions are carried out first, so only a chooser that really still exists would
    // fail the check below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* window : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<FolderChooserForm*>(window), nullptr);
}

TEST(FolderChooserForm, CreateFolderMakesTheNamedFolderAndHighlightsIt) {
    ChooserRig rig;
    const std::string made = rig.homeFolder() + "/tex/" + kOddName;
    whenShown<FolderChooserForm>([&](FolderChooserForm& form) {
        whenShown<NewFolderForm>([&](NewFolderForm& newFolder) {
            // Edit2 shows the highlighted folder, tex, with a trailing slash.
            EXPECT_EQ(control<QLineEdit>(&newFolder, "Edit2")->text().toStdString(), rig.homeFolder() + "/tex/");
            auto* name = control<QLineEdit>(&newFolder, "Edit1");
            // Either the name field has focus or no widget has focus at all; both are accepted.
            EXPECT_TRUE(name->hasFocus() || QApplication::focusWidget() == nullptr);
            QTest::keyClicks(name, QString::fromUtf8(kOddName));
            QTest::keyClick(name, Qt::Key_Return);  // Enter presses OK
            EXPECT_FALSE(newFolder.isVisible());
        });
        click(&form, "Button3");
        auto* tree = control<QTreeWidget>(&form, "TreeView1");
        ASSERT_TRUE(tree->currentItem());
        // After New folder closes, the new folder is the current item, shown by its last name
        // only.
        EXPECT_EQ(tree->currentItem()->data(0, Qt::UserRole).toString().toStdString(), made);
        EXPECT_EQ(tree->currentItem()->text(0).toStdString(), kOddName);
        click(&form, "Button1");
    });
    EXPECT_EQ(rig.choose(rig.home.path() + "tex/"), std::optional(made + "/"));
    EXPECT_TRUE(rig.disk.directoryExists(made));
    EXPECT_FALSE(test::pathExists(rig.home.path() + "tex/X"));
    // Neither the new folder nor the current folder gains a file X, so the name was never run as a
    // command.
    EXPECT_FALSE(test::pathExists(test::currentFolder() + "X")) << "the name ran nothing";
}

// tex/paper already exists, so making it fails. The error, with "File exists", is shown once
// through rig.ui, and New folder stays open with the name still in place. After Abort there, the
// chooser stays open, and Accept returns tex.
TEST(FolderChooserForm, AFolderThatCannotBeMadeIsReportedAndNewFolderStaysWithTheName) {
    ChooserRig rig;
    whenShown<FolderChooserForm>([&](FolderChooserForm& form) {
        whenShown<NewFolderForm>([&](NewFolderForm& newFolder) {
            auto* name = control<QLineEdit>(&newFolder, "Edit1");
            QTest::keyClicks(name, "paper");
            click(&newFolder, "Button1");
            EXPECT_TRUE(newFolder.isVisible());
            EXPECT_EQ(name->text(), "paper");
            ASSERT_EQ(rig.ui.shown.size(), 1u);
            EXPECT_EQ(rig.ui.shown[0].kind, MessageKind::Error);
            EXPECT_NE(rig.ui.shown[0].text.find(rig.homeFolder() + "/tex/paper: File exists"), std::string::npos);
            click(&newFolder, "Button2");
            EXPECT_FALSE(newFolder.isVisible());
        });
        click(&form, "Button3");
        EXPECT_TRUE(form.isVisible()) << "the chooser stays";
        click(&form, "Button1");
    });
    EXPECT_EQ(rig.choose(rig.home.path() + "tex/"), std::optional(rig.home.path() + "tex/"));
}

// Shows the chooser without exec() on tex, so a test can drive it directly and inspect it
// afterwards.
struct ShownChooser : ChooserRig {
    FolderChooserForm form {diskContext, services(), nullptr};
    ShownChooser() {
        form.logic().open("web2c", home.path() + "tex/");
        form.show();
    }
};

// For each shipped language, applyTexts() is run again after the strings are swapped. The window's
// accessible name becomes the translated title while its caption stays the folder. Hints are
// compared trimmed because they may end in spaces.
TEST(FolderChooserForm, ControlsCarryTheirNamesTextsHintsAndOrder) {
    struct Case {
        const char* language;
        const char* accept;
        const char* abort;
        const char* create;
        const char* acceptHint;
        const char* title;
    };
    const Case cases[] = {
        {"US.SCR", "&Accept", "A&bort", "&Create folder", "Use highlighted folder", "Select or create folder"},
        {"DE.SCR", "&Übernehmen", "&Abbrechen", "&Neuen Ordner anlegen", "Markierten Ordner verwenden",
         "Ordner auswählen oder anlegen"},
    };
    for (const Case& c : cases) {
        ShownChooser rig;
        rig.workbench.uiStrings = shippedLines(c.language);
        rig.form.applyTexts();
        QWidget* form = &rig.form;
        EXPECT_EQ(control<QPushButton>(form, "Button1")->text().toStdString(), c.accept);
        EXPECT_EQ(control<QPushButton>(form, "Button2")->text().toStdString(), c.abort);
        EXPECT_EQ(control<QPushButton>(form, "Button3")->text().toStdString(), c.create);
        EXPECT_EQ(control<QPushButton>(form, "Button1")->toolTip().trimmed().toStdString(), c.acceptHint);
        EXPECT_EQ(form->accessibleName().toStdString(), c.title);
        EXPECT_EQ(form->windowTitle().toStdString(), rig.homeFolder() + "/tex") << "the caption is the folder";
        auto* tree = control<QTreeWidget>(form, "TreeView1");
        EXPECT_FALSE(tree->accessibleName().isEmpty());
        EXPECT_EQ(tree->accessibleName(), tree->toolTip());
        EXPECT_EQ(nextTabStop(tree), control<QPushButton>(form, "Button1")) << c.language;
        EXPECT_EQ(nextTabStop(control<QPushButton>(form, "Button1")), control<QPushButton>(form, "Button2"));
        EXPECT_EQ(nextTabStop(control<QPushButton>(form, "Button2")), control<QPushButton>(form, "Button3"));
        EXPECT_EQ(nextTabStop(control<QPushButton>(form, "Button3")), tree);
    }
}

// Enter goes to the default Accept button: the chosen folder is paper, with a trailing slash, and
// the form is hidden.
TEST(FolderChooserForm, EnterInTheTreeAcceptsTheHighlightedFolder) {
    ShownChooser rig;
    auto* tree = control<QTreeWidget>(&rig.form, "TreeView1");
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);  // from tex to its first subfolder
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(rig.form.logic().chosen(), std::optional(rig.home.path() + "tex/paper/"));
    EXPECT_FALSE(rig.form.isVisible());
}

// The home folder and "/" are the two roots shown at first, and every item has an icon. A mount
// added to the fake table appears as a third root once the monitor fires; the home item keeps its
// pointer and stays expanded. After the mount is removed, tex is still current.
TEST(FolderChooserForm, RootsCarryIconsAndFollowAMediumThatComesAndGoes) {
    ShownChooser rig;
    auto* tree = control<QTreeWidget>(&rig.form, "TreeView1");
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(), rig.homeFolder());
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "/");
    QTreeWidgetItem* home = tree->topLevelItem(0);
    for (QTreeWidgetItemIterator it(tree); *it; ++it) EXPECT_FALSE((*it)->icon(0).isNull()) << (*it)->text(0).toStdString();

    rig.mounts.table.push_back({"/media/u/STICK", "vfat", "/dev/sdb1"});
    rig.monitor.fire();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(2)->text(0), "/media/u/STICK");
    EXPECT_EQ(tree->topLevelItem(0), home) << "a root that stays keeps its item";
    EXPECT_TRUE(home->isExpanded());

    rig.mounts.table.pop_back();
    rig.monitor.fire();
    EXPECT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->currentItem()->data(0, Qt::UserRole).toString().toStdString(), rig.homeFolder() + "/tex");
}

TEST(NewFolderForm, OpensCentredOnTheScreenWithItsTexts) {
    ShownChooser rig;
    rig.workbench.uiStrings = shippedLines("DE.SCR");
    rig.workbench.XScreenPos = 0;
    rig.workbench.YScreenPos = 0;
    NewFolderForm form(rig.diskContext, rig.form.logic(), &rig.form);
    form.show();
    // Centred on the screen, because the workbench positions were set to 0.
    EXPECT_EQ(form.pos(), QPoint((1600 - form.width()) / 2, (1200 - form.height()) / 2))
        << "centred on the 1600 x 1200 screen";
    EXPECT_EQ(nextTabStop(control<QLineEdit>(&form, "Edit1")), control<QPushButton>(&form, "Button1"));
    EXPECT_EQ(form.windowTitle(), "Neuer Ordner");
    EXPECT_EQ(control<QLabel>(&form, "Label3")->text(), "&Name des neuen Ordners");
    // The field's accessible name is its label text without the '&'.
    EXPECT_EQ(control<QLineEdit>(&form, "Edit1")->accessibleName(), "Name des neuen Ordners");
    EXPECT_EQ(control<QLineEdit>(&form, "Edit2")->accessibleName(), "Aktueller Ordner");
    EXPECT_EQ(control<QPushButton>(&form, "Button2")->text(), "Abbrechen");
    form.reject();
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace orvo
