#pragma once
// The console's output list: a view of rows of equal height over the
// console's lines model. Adding rows costs nothing but a new scroll range,
// and painting touches only the visible columns of the visible rows, so
// millions of lines and lines of any length stay responsive. (QListView lays
// out every row again on each insertion.) Rows removed or inserted above the
// top keep the rows in view where they are; a list showing its end keeps
// showing it.
//
// Long lines wrap at the view's width unless the user turns wrapping off
// (the view's context menu). Scrolling stays one line a step; a wrapped line
// takes as many rows as it needs, at most the view's height, and painting
// still touches only the rows in view.
#include <QAbstractItemView>

class QPainter;

namespace orvo {

class ConsoleLinesModel;

class ConsoleListView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit ConsoleListView(QWidget* parent = nullptr);

    // The widest line in characters, for the horizontal scroll range.
    void setLongestLine(std::size_t characters);
    int rowHeight() const;
    bool wraps() const { return wraps_; }
    void setWraps(bool wraps);
    // The rows a line takes: one, or more when it wraps.
    int rowsOf(int row) const;
    // The first row shown at the top.
    int topRow() const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    // Only a ConsoleLinesModel is drawn.
    void setModel(QAbstractItemModel* model) override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void reset() override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int rowCount() const;
    int visibleRows() const;
    int columnWidth() const;
    int wrapColumns() const;
    // The lines that fit in the view from `top` down, at least one.
    int linesFrom(int top) const;
    // The first line that shows when the view shows the end.
    int lastTop() const;
    // The view's y of a line at or below the top; the view's height when it
    // lies below the view.
    int yOf(int row) const;
    void paintWrapped(QPainter& painter, const QRect& area);
    bool showsEnd() const;
    void rowsRemoved();

    ConsoleLinesModel* lines_ = nullptr;
    QMetaObject::Connection removals_;
    std::size_t longestLine_ = 0;
    bool wraps_ = true;
};

}  // namespace orvo
