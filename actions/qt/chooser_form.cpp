/*
 * A modal list dialog in which the user picks one entry; it reports the chosen row, or none, and
 * its final size. choose() fills the prompt, font, items and pictures, selects the requested row,
 * sizes the window with fitContent() and then blocks in exec(). OK, a double click, and Enter or
 * Space caught by the event filter all go through chooseItem(). chooseItem checks the row, stores
 * it in chosen_ and accepts. Cancel and Escape reject and leave chosen_ at -1. The form is reused,
 * so each choose() resets the list, the selection and chosen_.
 */
#include "actions/qt/chooser_form.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "actions/qt/action_icon_images.h"
#include "actions/qt/utility_icon_images.h"

namespace orvo {

ChooserForm::ChooserForm(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm2");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    prompt_ = new QLabel(this);
    prompt_->setObjectName("Prompt");
    layout->addWidget(prompt_);
    list_ = new QListWidget(this);
    list_->setObjectName("ListView1");
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    list_->installEventFilter(this);
    prompt_->setBuddy(list_);
    layout->addWidget(list_);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->setObjectName("Buttons");
    layout->addWidget(buttons_);
    // OK chooses the current row. With no current row that is -1, which chooseItem ignores.
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] { chooseItem(list_->currentRow()); });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { chooseItem(list_->row(item)); });
    // OK needs an item to choose.
    connect(list_, &QListWidget::currentRowChanged, this,
            [this](int row) { buttons_->button(QDialogButtonBox::Ok)->setEnabled(row >= 0); });
}

void ChooserForm::chooseItem(int row) {
    // An out-of-range row, such as -1 for an empty list, leaves the dialog open and chosen_
    // untouched.
    if (row < 0 || row >= list_->count()) return;
    chosen_ = row;
    accept();
}

// Enter and Space in the list choose its current item; the list would
// otherwise take Enter for itself and leave OK unpressed.
bool ChooserForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        // Both Return and the keypad's Enter are caught here.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            chooseItem(list_->currentRow());
            // The key is consumed even when chooseItem refuses the row, so Enter on an empty list
            // does nothing at all.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// As wide as the longest item within bounds, and as high as up to
// kChooserMaxRows whole rows, so that no row shows cut in half.
void ChooserForm::fitContent() {
    // At least one row is reserved even for an empty list, and lists longer than kChooserMaxRows
    // scroll. Example: 40 items give 12 rows times the row height, plus the frame.
    int rows = std::clamp(list_->count(), 1, kChooserMaxRows);
    // With no items, the font height stands in for a row's height.
    int rowHeight = list_->count() > 0 ? list_->sizeHintForRow(0) : list_->fontMetrics().height();
    int frame = 2 * list_->frameWidth();
    // The scroll bar's width is added only when the list will scroll.
    int scrollBar = list_->count() > kChooserMaxRows ? list_->verticalScrollBar()->sizeHint().width() : 0;
    int itemWidth = list_->count() > 0 ? list_->sizeHintForColumn(0) : 0;
    list_->setFixedHeight(rows * rowHeight + frame);
    int margins = layout()->contentsMargins().left() + layout()->contentsMargins().right();
    // The width is the larger of the widest item and the prompt, then clamped. A one-letter item
    // yields 300; a 300-letter item yields 640.
    int width = std::max(itemWidth + frame + scrollBar, prompt_->sizeHint().width()) + margins;
    // The height comes from the layout's hint once the list height has been fixed above.
    resize(std::clamp(width, kChooserMinWidth, kChooserMaxWidth), sizeHint().height());
}

ChooserResult ChooserForm::choose(const ChooserRequest& request) {
    QString caption = QString::fromStdString(request.caption);
    setWindowTitle(caption);
    setAccessibleName(caption);
    prompt_->setText(caption);
    prompt_->setVisible(!caption.isEmpty());
    list_->setAccessibleName(caption);
    // A size of zero or less leaves the font as it is, which may be the font set by an earlier
    // call on this reused form.
    if (request.fontSize > 0) {
        QFont font(QString::fromStdString(request.fontFamily));
        font.setPointSize(request.fontSize);
        setFont(font);
    }
    list_->clear();
    // One shared picture comes from the request's chooser icon. Entry i uses itemIcons[i] when
    // that index exists, so entries beyond itemIcons fall back to the shared picture.
    QIcon icon = actionIconImage(chooserIconOf(request.icon));
    for (std::size_t i = 0; i < request.items.size(); ++i) {
        QIcon itemIcon = i < request.itemIcons.size() ? utilityIconImage(request.itemIcons[i]) : icon;
        new QListWidgetItem(itemIcon, QString::fromStdString(request.items[i]), list_);
    }
    // An out-of-range current, such as -1, selects the first row instead.
    int current = request.current >= 0 && request.current < list_->count() ? request.current : 0;
    list_->setCurrentRow(list_->count() > 0 ? current : -1);
    // OK's state is set directly so it matches the selection whether or not a row-change signal
    // fired.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(list_->currentRow() >= 0);
    fitContent();
    // The dialog is moved before exec so it opens at the requested point.
    move(request.x, request.y);
    if (list_->currentItem()) list_->scrollToItem(list_->currentItem(), QAbstractItemView::PositionAtCenter);
    list_->setFocus();
    // chosen_ is reset before exec so a choice from an earlier call never leaks into this result.
    chosen_ = -1;
    exec();
    ChooserResult result;
    // chosen stays empty unless chooseItem accepted a row.
    if (chosen_ >= 0) result.chosen = chosen_;
    // The size is read after the dialog closed, so a resize by the user is reported back.
    result.width = width();
    result.height = height();
    return result;
}

}  // namespace orvo
