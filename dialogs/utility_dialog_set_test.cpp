// The dialog set: made on first use, brought back, made anew after a close
// when not kept, and the steps every dialog's frame takes.
#include "dialogs/utility_dialog_set.h"

#include <gtest/gtest.h>

#include "core/workbench.h"
#include "dialogs/dialog_frame.h"
#include "tests/dialog_rig.h"

namespace orvo {
namespace {

using Words = std::vector<std::string>;

// A window that writes what happens to it into the rig's log.
struct LoggedWindow : UtilityWindow {
    // Each event is logged with the window's number, so a test compares the whole sequence of
    // making, showing, texts and destruction.
    LoggedWindow(Words& log, int number) : log(log), number(number) { log.push_back("made " + std::to_string(number)); }
    ~LoggedWindow() override { log.push_back("gone " + std::to_string(number)); }
    void showWindow() override { log.push_back("show " + std::to_string(number)); }
    void applyTexts() override { log.push_back("texts " + std::to_string(number)); }
    Words& log;
    int number;
};

// The log outlives the set, whose windows write into it as they go.
struct WindowLog {
    Words log;
};

// Bases are built in declaration order and destroyed in reverse, so `WindowLog` exists before
// `DialogRig` and is still there when the set's windows log "gone".
struct SetRig : WindowLog, test::DialogRig {
    void provide(int number) {
        // The factory is stored now; a window is made only when the set first needs it.
        dialogs.provide(number, [this, number] { return std::make_unique<LoggedWindow>(log, number); });
    }
};

TEST(UtilityDialogSet, ADialogIsMadeOnceAndShownAtEveryUse) {
    SetRig rig;
    rig.provide(3);
    rig.dialogs.dispatchUtility("&bibtex");
    rig.dialogs.dispatchUtility("&bibtex");
    EXPECT_EQ(rig.log, (Words {"made 3", "show 3", "show 3"}));
    // A kept close leaves the window alive, so the next use only shows it.
    rig.dialogs.closed(3, true);
    rig.dialogs.dispatchUtility("&bibtex");
    EXPECT_EQ(rig.log.back(), "show 3") << "a kept dialog is shown again";
    rig.dialogs.closed(3, false);
    rig.dialogs.dispatchUtility("&bibtex");
    // After a close that is not kept, the old window is gone before a new one is made and shown.
    EXPECT_EQ(rig.log, (Words {"made 3", "show 3", "show 3", "show 3", "gone 3", "made 3", "show 3"}));
}

TEST(UtilityDialogSet, FormatGenerationMakesTheLanguageSelectionWithoutShowingIt) {
    SetRig rig;
    rig.provide(4);
    rig.provide(14);
    rig.dialogs.dispatchUtility("&makeformat");
    rig.dialogs.dispatchUtility("&makeformat");
    // Dialog 14 is made first and never shown; dialog 4 is made after it and shown each time, and
    // neither is made twice.
    EXPECT_EQ(rig.log, (Words {"made 14", "made 4", "show 4", "show 4"}));
}

TEST(UtilityDialogSet, ADialogNotThereYetIsNamedInABoxAndTheStyleComesBack) {
    SetRig rig;
    rig.workbench.StayOnTop = true;
    rig.mainWindow.onTop = true;
    // Nothing is provided for MetaPost, so an information box names it, and the main window is on
    // top again afterwards.
    rig.dialogs.dispatchUtility("&metapost");
    ASSERT_EQ(rig.ui.shown.size(), 1u);
    EXPECT_NE(rig.ui.shown[0].text.find("MetaPost"), std::string::npos) << rig.ui.shown[0].text;
    EXPECT_EQ(rig.ui.shown[0].kind, MessageKind::Information);
    EXPECT_TRUE(rig.mainWindow.onTop);
    rig.dialogs.openPrinterOptions();
    EXPECT_NE(rig.ui.shown.back().text.find("Printer options"), std::string::npos);
}

TEST(UtilityDialogSet, TheMainWindowBringsBackTheDialogActiveOverIt) {
    SetRig rig;
    rig.provide(3);
    Words external;
    rig.dialogs.provideExisting(0, [&external] { external.push_back("about"); });
    rig.dialogs.provideExisting(16, [&external] { external.push_back("console"); });
    rig.dialogs.dispatchUtility("&bibtex");
    // With dialog 3 open, activating the main window shows it and resets the open number to the
    // main window, so a second activation does nothing.
    rig.dialogs.setOpenDialogNumber(3);
    rig.dialogs.mainWindowActivated();
    EXPECT_EQ(rig.log.back(), "show 3");
    EXPECT_EQ(rig.dialogs.openDialogNumber(), kMainWindowNumber);
    rig.dialogs.mainWindowActivated();
    EXPECT_EQ(rig.log.size(), 3u) << "nothing to bring back";
    // Number 16 runs the console action, while 0 and -1 both run the about action, which gives
    // "console", "about", "about".
    for (int number : {16, 0, -1}) {
        rig.dialogs.setOpenDialogNumber(number);
        rig.dialogs.mainWindowActivated();
    }
    EXPECT_EQ(external, (Words {"console", "about", "about"}));
    rig.dialogs.setOpenDialogNumber(7);  // a dialog that is not there is not made for it
    rig.dialogs.mainWindowActivated();
    EXPECT_EQ(rig.log.size(), 3u);
}

TEST(UtilityDialogSet, AJobBringsBackOnlyTheDialogItCameFromAndEveryDialogTakesANewLanguage) {
    SetRig rig;
    rig.provide(3);
    rig.provide(15);
    // Dialog 3 has not been made yet, so bringing it to the front makes nothing.
    rig.dialogs.bringToFront(3);
    EXPECT_TRUE(rig.log.empty()) << "not made for it";
    rig.dialogs.dispatchUtility("&bibtex");
    rig.dialogs.dispatchUtility("&run");
    rig.log.clear();
    rig.dialogs.bringToFront(3);
    // A new language renews the texts of every made dialog, here 3 and then 15.
    rig.dialogs.languageApplied();
    EXPECT_EQ(rig.log, (Words {"show 3", "texts 3", "texts 15"}));
}

TEST(DialogFrame, OpensFromTheMainWindowsPlaceInsideTheScreenAndKeepsItsSize) {
    test::DialogRig rig;
    Workbench& w = rig.workbench;
    rig.desktop.screen = {1600, 1200};
    w.screenFactors[8] = {1.5, 0.5};
    w.XScreenPos = 1500;
    w.YScreenPos = 30;
    w.StayOnTop = true;
    rig.mainWindow.onTop = true;
    // The design is number 9, 400 by 300; its factors are stored at index 8.
    DialogFrame frame(rig.context, {9, 400, 300}, false);
    DialogGeometry at = frame.opening();
    EXPECT_EQ(at.width, 1200);  // 1.5 x 400 x 1600/800
    EXPECT_EQ(at.height, 300);  // 0.5 x 300 x 1200/600
    // The main window's x of 1500 plus a width of 1200 passes the screen's 1600, so x becomes 1600
    // - 1200 = 400.
    EXPECT_EQ(at.x, 400) << "moved left to stay on the screen";
    EXPECT_EQ(at.y, 30);
    // Stay-on-top is off while the dialog is open, and the frame records 9 as the open dialog.
    EXPECT_FALSE(rig.mainWindow.onTop);
    EXPECT_EQ(rig.dialogs.openDialogNumber(), 9);

    // The new factors are 800 / (400 × 1600/800) = 1.0 and 1200 / (300 × 1200/600) = 2.0; closing
    // also puts stay-on-top back and reapplies the layout once.
    frame.closing(800, 1200);
    EXPECT_DOUBLE_EQ(w.screenFactors[8].x, 1.0);
    EXPECT_DOUBLE_EQ(w.screenFactors[8].y, 2.0);
    EXPECT_TRUE(rig.mainWindow.onTop);
    EXPECT_EQ(rig.shell.calls, (Words {"reapplyLayout"}));
    EXPECT_EQ(rig.dialogs.openDialogNumber(), kMainWindowNumber);

    w.Menubar = true;  // the speedbar keeps its own layout
    w.XScreenPosSpeedbar = -50;
    w.YScreenPosSpeedbar = 5000;
    // The speedbar's x of -50 is clamped to 0; the height is 2.0 × 300 × 2 = 1200, so a y of 5000
    // drops to 1200 - 1200 = 0.
    at = frame.opening();
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.height, 1200) << "the factors stored at the last close";
    EXPECT_EQ(at.y, 0);
    frame.closing(0, 0);  // no usable size: the factors stay
    EXPECT_DOUBLE_EQ(w.screenFactors[8].x, 1.0);
    EXPECT_EQ(rig.shell.calls.size(), 1u);
}

TEST(DialogFrame, ADialogDesignedForTheScreensCentreOpensThereWhateverTheMainWindowsPlace) {
    test::DialogRig rig;
    Workbench& w = rig.workbench;
    rig.desktop.screen = {1600, 1200};
    w.screenFactors[9] = {1.0, 1.0};
    w.XScreenPos = 1500;
    w.YScreenPos = 30;
    // The fourth field marks a design centred on the screen.
    DialogFrame frame(rig.context, {10, 300, 100, true}, false);
    DialogGeometry at = frame.opening();
    EXPECT_EQ(at.width, 600);
    EXPECT_EQ(at.height, 200);
    // The size is 600 by 200, so it is centred at (1600 - 600) / 2 = 500 and (1200 - 200) / 2 =
    // 500.
    EXPECT_EQ(at.x, 500);
    EXPECT_EQ(at.y, 500);
    w.screenFactors[9] = {4.0, 1.0};  // wider than the screen: kept at its left edge
    // A factor of 4.0 gives a width of 2400, and the centred x of -400 is clamped to 0.
    EXPECT_EQ(frame.opening().x, 0);
}

}  // namespace
}  // namespace orvo
