#include "actions/qt/whole_rows_list.h"

#include <QEvent>
#include <QStyle>
#include <algorithm>

namespace orvo {

WholeRowsList::WholeRowsList(QWidget* parent) : QListWidget(parent) {
    // Pictures of different sizes would give rows of different heights.
    int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    setIconSize(QSize(icon, icon));
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerItem);
    // The strip below the last row is painted like the rows' background.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

int WholeRowsList::rowHeight() const {
    return count() > 0 ? std::max(1, sizeHintForRow(0)) : std::max(1, fontMetrics().height());
}

// The view loses the part of its height that would hold a cut row.
void WholeRowsList::fitWholeRows() {
    int full = contentsRect().height();
    int spare = full % rowHeight();
    if (viewportMargins().bottom() != spare) setViewportMargins(0, 0, 0, spare);
}

void WholeRowsList::resizeEvent(QResizeEvent* event) {
    fitWholeRows();
    QListWidget::resizeEvent(event);
}

// The first row sets the height of all; until there is one the font does.
void WholeRowsList::rowsInserted(const QModelIndex& parent, int start, int end) {
    QListWidget::rowsInserted(parent, start, end);
    fitWholeRows();
}

void WholeRowsList::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitWholeRows();
}

}  // namespace orvo
