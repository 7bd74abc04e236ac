// The utilities list offscreen: at any height its view ends at a row's lower
// edge, and scrolling still brings the last row into view.
#include "actions/qt/whole_rows_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScrollBar>

#include "actions/qt/main_window.h"

namespace orvo {
namespace {

// A solid square of `size` pixels, so that the rows carry pictures of different sizes.
QIcon picture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::blue);
    return QIcon(pixmap);
}

TEST(WholeRowsList, EveryHeightShowsWholeRowsOfOneHeightAndScrollingReachesTheLast) {
    WholeRowsList list;
    // Pictures of different sizes, as the utilities have.
    for (int i = 0; i < 20; ++i) new QListWidgetItem(picture(i % 2 ? 32 : 16), QString("Utility %1").arg(i), &list);
    list.show();
    // rowHeight measures row 0, which holds a 16-pixel picture.
    int row = list.rowHeight();
    // Row 1 holds a 32-pixel picture. Its equal height shows that the fixed icon size and the
    // uniform item sizes hold every row to one height.
    EXPECT_EQ(list.visualItemRect(list.item(1)).height(), row);
    // These heights fall on a row edge, one past it, halfway through a row, one short of a row
    // edge, and two fixed numbers. With a row of 20 the first four are 60, 61, 90 and 99.
    for (int height : {row * 3, row * 3 + 1, row * 4 + row / 2, row * 5 - 1, 137, 200}) {
        list.resize(240, height);
        QApplication::processEvents();
        // fitWholeRows moves the remainder of the height into the bottom viewport margin, so the
        // viewport height is a whole number of rows.
        EXPECT_EQ(list.viewport()->height() % row, 0) << height;
        EXPECT_GE(list.viewport()->height(), row) << height;
        list.scrollToBottom();
        QRect last = list.visualItemRect(list.item(19));
        // After scrolling to the bottom, the last of the 20 items lies entirely inside the
        // viewport.
        EXPECT_TRUE(list.viewport()->rect().contains(last)) << height;
        list.scrollToTop();
    }
}

TEST(WholeRowsList, TheMainWindowsUtilitiesListShowsWholeRows) {
    MainWindow window;
    // The entries mix utility keywords and a web address, as a real utilities list does.
    window.showUtilities({{"BibTeX", "&bibtex"}, {"MakeIndex", "&makeindex"}, {"Metafont", "&mf"},
                          {"MetaPost", "&mpost"}, {"Format generation", "&format"},
                          {"Graphics conversion", "&graph"}, {"CTAN", "https://ctan.org/"},
                          {"Help documents", "&helpdoc"}});
    window.selectPage(MainPage::Utilities);
    window.show();
    QApplication::processEvents();
    // The list is found by its object name, so renaming the widget breaks this lookup.
    auto* list = window.findChild<WholeRowsList*>("ListBox1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->viewport()->height() % list->rowHeight(), 0);
}

}  // namespace
}  // namespace orvo
