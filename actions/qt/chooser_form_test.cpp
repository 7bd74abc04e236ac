// The chooser dialog offscreen: it shows the request under its prompt, opens
// on the present choice, chooses by double click, keys or OK, chooses nothing
// on Cancel or Escape, and takes the size of its content.
#include "actions/qt/chooser_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "actions/qt/action_icon_images.h"
#include "actions/qt/utility_icon_images.h"

namespace orvo {
namespace {

// Sends only the key press, with no release, directly to the target, so it works without the
// window being active.
void press(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
}

class ChooserFormTest : public testing::Test {
protected:
    // Runs `user` once the dialog is up, then returns what it reported.
    ChooserResult chooseWith(std::function<void(QListWidget*)> user) {
        // The zero-delay timer fires only once exec() inside choose runs its event loop, so the
        // user function sees the open dialog. It must end the dialog itself, or choose never
        // returns.
        QTimer::singleShot(0, &form, [this, user] { user(form.findChild<QListWidget*>("ListView1")); });
        return form.choose(request);
    }
    QPushButton* button(QDialogButtonBox::StandardButton which) {
        return form.findChild<QDialogButtonBox*>("Buttons")->button(which);
    }

    ChooserForm form;
    // The window opens at (20, 30), as the first test checks, and current -1 makes the first row
    // current unless a test sets it.
    ChooserRequest request {"Choose previewer type", {"xdvi (.dvi)", "evince (.dvi)", "okular (.pdf)"}, 10, -1,
                            20, 30, 400, 300, "", 0, {}};
};

TEST_F(ChooserFormTest, ShowsTheRequestUnderItsPromptAndOpensOnThePresentChoice) {
    request.current = 2;
    ChooserResult result = chooseWith([this](QListWidget* list) {
        EXPECT_EQ(form.windowTitle(), "Choose previewer type");
        auto* prompt = form.findChild<QLabel*>("Prompt");
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->text(), "Choose previewer type");
        EXPECT_EQ(prompt->buddy(), list);
        EXPECT_EQ(list->accessibleName(), "Choose previewer type");
        EXPECT_EQ(form.pos(), QPoint(20, 30));
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(1)->text(), "evince (.dvi)");
        EXPECT_EQ(list->currentRow(), 2);
        EXPECT_TRUE(list->item(2)->isSelected());
        // Offscreen the window may never become active, so focus is demanded only of an active
        // window.
        EXPECT_TRUE(list->hasFocus() || !form.isActiveWindow());
        form.reject();
    });
    // reject() leaves chosen_ at -1, so the result holds no choice.
    EXPECT_EQ(result.chosen, std::nullopt);
}

// Pictures compared by what they draw.
QImage drawn(const QIcon& icon) { return icon.pixmap(16).toImage(); }

TEST_F(ChooserFormTest, EachEntryShowsAPictureAUtilityItsOwn) {
    chooseWith([this](QListWidget* list) {
        QImage previewer = drawn(actionIconImage(ActionIcon::Previewer));
        // Without itemIcons, every row shows the Previewer picture that the request's icon maps
        // to.
        for (int row = 0; row < list->count(); ++row) EXPECT_EQ(drawn(list->item(row)->icon()), previewer) << row;
        form.reject();
    });
    request.items = {"BibTeX", "Clean up"};
    request.itemIcons = {UtilityIcon::Bibliography, UtilityIcon::Cleanup};
    chooseWith([this](QListWidget* list) {
        EXPECT_EQ(drawn(list->item(0)->icon()), drawn(utilityIconImage(UtilityIcon::Bibliography)));
        EXPECT_EQ(drawn(list->item(1)->icon()), drawn(utilityIconImage(UtilityIcon::Cleanup)));
        // The two utility pictures must differ, or this test would pass with one shared picture.
        EXPECT_NE(drawn(list->item(0)->icon()), drawn(list->item(1)->icon()));
        form.reject();
    });
}

TEST_F(ChooserFormTest, AClickSelectsAndADoubleClickChooses) {
    ChooserResult result = chooseWith([this](QListWidget* list) {
        // Item rectangles are relative to the viewport, so the events go to the viewport at the
        // centre of row 1.
        QPoint at = list->visualItemRect(list->item(1)).center();
        QPoint global = list->viewport()->mapToGlobal(at);
        QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &down);
        QApplication::sendEvent(list->viewport(), &up);
        // A single click only selects, so the dialog is still open.
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(list->currentRow(), 1);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Only the double click chooses, through itemDoubleClicked.
        QApplication::sendEvent(list->viewport(), &twice);
    });
    EXPECT_EQ(result.chosen, 1);
}

// Each way of ending the dialog, after moving down one item from the first.
TEST_F(ChooserFormTest, KeysAndButtonsChooseOrCancel) {
    struct Case {
        const char* name;
        std::function<void(QListWidget*)> end;
        std::optional<int> chosen;
    };
    // Each case opens a fresh dialog on row 0 and presses Down to reach row 1. Escape is not
    // caught by the filter and reaches the dialog, which rejects.
    const Case cases[] = {
        {"Enter", [](QListWidget* list) { press(list, Qt::Key_Return); }, 1},
        {"Space", [](QListWidget* list) { press(list, Qt::Key_Space); }, 1},
        {"OK", [this](QListWidget*) { button(QDialogButtonBox::Ok)->click(); }, 1},
        {"Escape", [](QListWidget* list) { press(list, Qt::Key_Escape); }, std::nullopt},
        {"Cancel", [this](QListWidget*) { button(QDialogButtonBox::Cancel)->click(); }, std::nullopt},
    };
    for (const Case& c : cases) {
        ChooserResult result = chooseWith([&c](QListWidget* list) {
            press(list, Qt::Key_Down);
            c.end(list);
        });
        EXPECT_EQ(result.chosen, c.chosen) << c.name;
    }
}

TEST_F(ChooserFormTest, TypingJumpsToTheItemThatStartsWithIt) {
    ChooserResult result = chooseWith([](QListWidget* list) {
        // The list's keyboard search jumps to "okular (.pdf)" at row 2, the only item starting
        // with 'o'.
        press(list, Qt::Key_O, "o");
        press(list, Qt::Key_Return);
    });
    EXPECT_EQ(result.chosen, 2);
}

TEST_F(ChooserFormTest, AnEmptyListChoosesNothingAndOffersNoOK) {
    request.items.clear();
    ChooserResult result = chooseWith([this](QListWidget* list) {
        // OK starts disabled because the empty list has no current row.
        EXPECT_FALSE(button(QDialogButtonBox::Ok)->isEnabled());
        // The filter still consumes Return, but chooseItem refuses row -1, so the dialog stays
        // visible.
        press(list, Qt::Key_Return);
        EXPECT_TRUE(form.isVisible());
        form.reject();
    });
    EXPECT_EQ(result.chosen, std::nullopt);
}

// Short and long items, few and many: the width stays within its bounds and
// the list shows whole rows, at most a dozen.
TEST_F(ChooserFormTest, TheSizeFitsTheContentWithinBounds) {
    struct Case {
        int count;
        int length;
        int rows;
    };
    // Each row gives the item count, the item length and the rows expected. 40 items clip to 12
    // rows; 3-letter items test the lower width bound and 300-letter items the upper one.
    const Case cases[] = {{1, 3, 1}, {5, 20, 5}, {12, 40, 12}, {40, 300, 12}};
    for (const Case& c : cases) {
        request.items.assign(std::size_t(c.count), std::string(std::size_t(c.length), 'x'));
        ChooserResult result = chooseWith([this, &c](QListWidget* list) {
            int row = list->sizeHintForRow(0);
            // The viewport holds exactly that many whole rows, so the frame accounts for the rest
            // of the fixed height.
            EXPECT_EQ(list->viewport()->height(), c.rows * row) << c.count;
            EXPECT_GE(form.width(), kChooserMinWidth) << c.count;
            EXPECT_LE(form.width(), kChooserMaxWidth) << c.count;
            form.reject();
        });
        // The result carries the form's size as it stood after closing.
        EXPECT_EQ(result.width, form.width());
        EXPECT_EQ(result.height, form.height());
    }
    // Longer items give a wider window until the bound.
    request.items = {std::string(60, 'x')};
    // A 60-letter item must give a wider window than a one-letter item, so the width follows the
    // content between its bounds.
    chooseWith([this](QListWidget*) { form.reject(); });
    int wide = form.width();
    request.items = {"x"};
    chooseWith([this](QListWidget*) { form.reject(); });
    EXPECT_LT(form.width(), wide);
}

}  // namespace
}  // namespace orvo
