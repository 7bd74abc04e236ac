/*
 * Builds the messages page: one checkable filter button per log group above a four-column list,
 * and passes the user's actions on as a group or an entry index through onFilter, onOpen and
 * onSelected. showList sets the buttons' labels and states and rebuilds the rows from a
 * LogMessageList. Each row stores its index into the list's entries under kIndexRole on the icon
 * column, and selectEntry and both list handlers read that index back. Signals are blocked while
 * showList changes buttons and rows, so only the user's own clicks and choices reach the
 * callbacks.
 */
#include "jobs/qt/log_messages_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

namespace orvo {
namespace {

// ColumnCount follows the last column, so it equals the number of columns; it sizes the tree and
// bounds the per-column loop in listItem.
enum Column { IconColumn, FileColumn, LineColumn, TextColumn, ColumnCount };
// Role under which each row keeps its entry's index into LogMessageList::entries(), set on the
// icon column only.
constexpr int kIndexRole = Qt::UserRole;

// Object names of the filter buttons, indexed by the LogGroup value.
const char* const kFilterNames[kLogGroupCount] = {"ButtonErrors", "ButtonWarnings", "ButtonBadBoxes"};

QString qt(const std::string& text) { return QString::fromStdString(text); }

// BadBoxes has no icon of its own and, like any value not handled in the switch, gets the
// information icon.
QIcon groupIcon(const QStyle* style, LogGroup group) {
    switch (group) {
        case LogGroup::Errors: return style->standardIcon(QStyle::SP_MessageBoxCritical);
        case LogGroup::Warnings: return style->standardIcon(QStyle::SP_MessageBoxWarning);
        case LogGroup::BadBoxes: break;
    }
    return style->standardIcon(QStyle::SP_MessageBoxInformation);
}

// Creates a row for entry number `index` that no widget owns yet; the tree takes it when showList
// adds it. The file column shows only the last path component, while the full path goes into every
// column's tooltip.
QTreeWidgetItem* listItem(const LogEntry& entry, int index, const QStyle* style, const LogListTexts& texts) {
    auto* item = new QTreeWidgetItem;
    item->setIcon(IconColumn, groupIcon(style, entry.group));
    // What the icon says, for a screen reader: the group's name in the
    // interface language, without its count.
    QString group = qt(texts.groups[std::size_t(entry.group)]).remove("($s)").trimmed();
    item->setData(IconColumn, Qt::AccessibleTextRole, group);
    item->setData(IconColumn, kIndexRole, index);
    item->setText(FileColumn, qt(std::filesystem::path(entry.path).filename().string()));
    // A line of 0 or less means no line is known, so the cell stays empty instead of showing 0.
    if (entry.line > 0) item->setText(LineColumn, QString::number(entry.line));
    item->setTextAlignment(LineColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(TextColumn, qt(entry.text));
    for (int column = 0; column < ColumnCount; ++column) {
        item->setToolTip(column, qt(entry.path));
        // Errors are drawn dark red in every column, so the whole row stands out.
        if (entry.group == LogGroup::Errors) item->setForeground(column, QColor(Qt::darkRed));
    }
    // Without a path the tooltip is the message alone, with no leading empty line; path "a.tex"
    // and text "x" give "a.tex\nx".
    item->setToolTip(TextColumn, qt(entry.path + (entry.path.empty() ? "" : "\n") + entry.text));
    return item;
}

}  // namespace

// Buttons start checked and without text; showList later sets their labels and states from the
// list.
LogMessagesPage::LogMessagesPage(QWidget* parent) : QWidget(parent) {
    setObjectName("PageLog");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    for (int group = 0; group < kLogGroupCount; ++group) {
        auto* button = new QToolButton(this);
        button->setObjectName(kFilterNames[group]);
        button->setCheckable(true);
        button->setChecked(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIcon(groupIcon(style(), LogGroup(group)));
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoRaise(false);
        // Each lambda captures its own group number by value, so each button reports its own
        // group; with no onFilter set, a toggle only changes the button.
        connect(button, &QToolButton::toggled, this, [this, group](bool on) {
            if (onFilter) onFilter(LogGroup(group), on);
        });
        filters_[std::size_t(group)] = button;
        row->addWidget(button);
    }
    row->addStretch(1);
    layout->addLayout(row);

    list_ = new QTreeWidget(this);
    list_->setObjectName("LogList");
    list_->setColumnCount(ColumnCount);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    QHeaderView* header = list_->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(IconColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(FileColumn, QHeaderView::Interactive);
    header->setSectionResizeMode(LineColumn, QHeaderView::ResizeToContents);
    // Stretch factor 1 gives the list all spare height and leaves the button row at its natural
    // size.
    layout->addWidget(list_, 1);

    // Enter and double click both activate an item.
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (onOpen) onOpen(item->data(IconColumn, kIndexRole).toInt());
    });
    // The item is null when the choice is cleared, as selectEntry does for an index that is not
    // listed; that case is not passed on.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && onSelected) onSelected(item->data(IconColumn, kIndexRole).toInt());
    });
}

// Sets each button's label and accessible name to the group's text with its count, and its check
// state to whether the list shows that group, then rebuilds all rows.
void LogMessagesPage::showList(const LogMessageList& list, const LogListTexts& texts) {
    for (int group = 0; group < kLogGroupCount; ++group) {
        QToolButton* button = filters_[std::size_t(group)];
        // Without the blocker, setChecked would emit toggled and call onFilter as if the user had
        // clicked.
        QSignalBlocker quiet(button);
        button->setText(qt(logGroupButtonText(texts, LogGroup(group), list.count(LogGroup(group)))));
        button->setAccessibleName(button->text());
        button->setChecked(list.shown(LogGroup(group)));
    }
    // The icon column has no heading.
    list_->setHeaderLabels({QString(), qt(texts.fileColumn), qt(texts.lineColumn), qt(texts.textColumn)});
    // Refilling is no choice of the user's.
    QSignalBlocker quiet(list_);
    list_->clear();
    QList<QTreeWidgetItem*> items;
    // Rows follow shownEntries() order and store indexes into entries(), so callbacks name entries
    // of `list`, not row numbers.
    for (int index : list.shownEntries()) items << listItem(list.entries()[std::size_t(index)], index, style(), texts);
    list_->addTopLevelItems(items);
    // Fitted once per refill; the user can still resize the file column afterwards, since its mode
    // is Interactive.
    list_->resizeColumnToContents(FileColumn);
}

// Searches the rows for the stored index rather than using it as a row number, because filtering
// leaves gaps: with entries 0, 2 and 5 shown, index 5 is row 2. Signals are not blocked here, so a
// found row also reaches onSelected.
void LogMessagesPage::selectEntry(int index) {
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list_->topLevelItem(row);
        if (item->data(IconColumn, kIndexRole).toInt() != index) continue;
        list_->setCurrentItem(item);
        list_->scrollToItem(item);
        return;
    }
    list_->setCurrentItem(nullptr);
}

void LogMessagesPage::setListName(const QString& name) { list_->setAccessibleName(name); }

}  // namespace orvo
