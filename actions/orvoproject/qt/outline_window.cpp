/*
 * Shows an Outliner's notes, its rows as a tree, a status line and Open and Close buttons. The
 * constructor reads notes and rows once, so the outliner must already be loaded. Activating an
 * item or pressing Open passes the item's stored row index to the outliner and shows the returned
 * message in the status line. place moves the window to the outliner's corner only when both
 * coordinates are given.
 */
#include "actions/orvoproject/qt/outline_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "actions/orvoproject/outliner.h"
#include "platform/qt/screen_corner.h"

namespace orvo {
namespace {

// Each item stores its row index under this role, so activation maps back to the outliner entry
// whatever the item's depth.
constexpr int kEntryRole = Qt::UserRole;
enum Column { EntryColumn, MarkColumn, FileColumn, LineColumn, ColumnCount };

// The length is passed explicitly, and the bytes are read as UTF-8.
QString qs(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

OutlineWindow::OutlineWindow(Outliner& outliner, QWidget* parent)
    : QWidget(parent),
      outliner_(outliner),
      notes_(new QLabel(this)),
      tree_(new QTreeWidget(this)),
      status_(new QLabel(this)),
      open_(new QPushButton(this)) {
    auto text = [&outliner](OutlinerText id) { return qs(outliner.text(id)); };
    setWindowTitle(qs(outliner.windowTitle()));
    resize(640, 480);

    QStringList notes;
    for (const std::string& note : outliner.notes()) notes << qs(note);
    notes_->setObjectName("notes");
    notes_->setText(notes.join('\n'));
    notes_->setWordWrap(true);
    // Plain text keeps notes that contain markup characters from being read as rich text.
    notes_->setTextFormat(Qt::PlainText);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes_->setAccessibleName(text(OutlinerText::MessagesName));

    tree_->setObjectName("outline");
    tree_->setAccessibleName(text(OutlinerText::TreeName));
    tree_->setColumnCount(ColumnCount);
    tree_->setHeaderLabels({text(OutlinerText::ColumnEntry), text(OutlinerText::ColumnMark),
                            text(OutlinerText::ColumnFile), text(OutlinerText::ColumnLine)});
    // A double click opens the entry; the branches have their own arrows.
    tree_->setExpandsOnDoubleClick(false);
    tree_->setUniformRowHeights(true);
    fillTree();
    // Enter and a double click (a single click where the desktop opens items so).
    connect(tree_, &QTreeWidget::activated, this, [this](const QModelIndex& index) {
        if (QTreeWidgetItem* item = tree_->itemFromIndex(index)) openEntry(item->data(EntryColumn, kEntryRole).toInt());
    });

    status_->setObjectName("status");
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    status_->setAccessibleName(text(OutlinerText::MessagesName));

    open_->setObjectName("open");
    open_->setText(text(OutlinerText::OpenButton));
    // The button is enabled only when the tree received at least one top-level item.
    open_->setEnabled(tree_->topLevelItemCount() > 0);
    connect(open_, &QPushButton::clicked, this, &OutlineWindow::openCurrent);
    auto* close = new QPushButton(text(OutlinerText::CloseButton), this);
    close->setObjectName("close");
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(open_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notes_);
    layout->addWidget(tree_, 1);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    // Tab moves from the tree to Open and then to Close.
    setTabOrder(tree_, open_);
    setTabOrder(open_, close);
    tree_->setFocus();
}

// items is indexed by row number, and a row's parent is an index into it. A parent row must
// therefore come before its children, or the lookup runs past the end.
void OutlineWindow::fillTree() {
    const std::vector<OutlineRow>& rows = outliner_.rows();
    std::vector<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OutlineRow& row = rows[i];
        QStringList columns {qs(row.entry), qs(row.mark), qs(row.file), qs(row.line)};
        QTreeWidgetItem* item = row.parent >= 0 ? new QTreeWidgetItem(items[std::size_t(row.parent)], columns)
                                                : new QTreeWidgetItem(tree_, columns);
        // The row index, not the position in the tree, identifies the entry for Outliner::open.
        item->setData(EntryColumn, kEntryRole, int(i));
        item->setTextAlignment(LineColumn, Qt::AlignRight | Qt::AlignVCenter);
        if (row.problem) item->setIcon(EntryColumn, warning);
        items.push_back(item);
    }
    tree_->expandAll();
    for (int column = 0; column < ColumnCount; ++column) tree_->resizeColumnToContents(column);
    // The titles take the room that is left, the line numbers stay beside the file.
    tree_->header()->setStretchLastSection(false);
    // Only the entry column stretches. The other columns keep the width of their contents.
    tree_->header()->setSectionResizeMode(EntryColumn, QHeaderView::Stretch);
    // The first row becomes current, so Open works at once without a click.
    if (!items.empty()) tree_->setCurrentItem(items.front());
}

void OutlineWindow::openEntry(int entry) {
    // Out-of-range indexes are rejected inside Outliner::open, which then returns an empty
    // message.
    OpenOutcome outcome = outliner_.open(std::size_t(entry));
    status_->setText(qs(outcome.message));
}

// With no current item, nothing happens.
void OutlineWindow::openCurrent() {
    if (QTreeWidgetItem* item = tree_->currentItem()) openEntry(item->data(EntryColumn, kEntryRole).toInt());
}

void OutlineWindow::place() {
    // Both coordinates are needed; with either missing the window stays where it is. The corner
    // and the window size go to cornerOnScreen.
    if (!outliner_.left() || !outliner_.top()) return;
    QPoint corner(*outliner_.left(), *outliner_.top());
    move(cornerOnScreen(corner, size()));
}

}  // namespace orvo
