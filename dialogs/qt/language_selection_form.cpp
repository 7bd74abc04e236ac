/*
 * Shows the available and the selected languages as two lists and lets the user move names between
 * them by double click, Return or Enter, the Select and Remove buttons, or drag and drop. The form
 * never moves items itself. Every gesture calls the shared LanguageSelection with row numbers, and
 * the selection redraws both lists through showLanguages. The form attaches itself to the
 * selection at the end of the constructor and detaches in the destructor, so the selection only
 * calls back into a live form.
 */
#include "dialogs/qt/language_selection_form.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace orvo {
namespace {

// The window as designed on the 800 x 600 design screen.
constexpr DialogDesign kLanguageSelectionDesign {kLanguageSelectionDialogNumber, 420, 300};

// Rows come back in ascending order whatever order they were marked in, and the result is empty
// when nothing is marked. For example, marking rows 2 then 1 yields {1, 2}.
std::vector<int> markedRows(const QListWidget* list) {
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) rows.push_back(row);
    return rows;
}

// Extended selection and drag and drop are switched on so that Qt starts drags from either list.
// What a drop does is decided in eventFilter, not by QListWidget.
QListWidget* languageList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDefaultDropAction(Qt::MoveAction);
    return list;
}

}  // namespace

LanguageSelectionForm::LanguageSelectionForm(DialogContext& context, std::shared_ptr<LanguageSelection> selection,
                                             QWidget* parent)
    : UtilityDialogForm(context, kLanguageSelectionDesign, true, parent), selection_(std::move(selection)) {
    auto* grid = new QGridLayout(this);
    availableLabel_ = new QLabel(this);
    availableLabel_->setObjectName("Label1");
    selectedLabel_ = new QLabel(this);
    selectedLabel_->setObjectName("Label2");
    available_ = languageList(this, "ListBox1");
    selected_ = languageList(this, "ListBox2");
    availableLabel_->setBuddy(available_);
    selectedLabel_->setBuddy(selected_);
    select_ = dialogButton(this, "BitBtn3");
    select_->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    remove_ = dialogButton(this, "BitBtn2");
    remove_->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    ok_ = dialogButton(this, "Button1");
    // As the default button, OK answers Return in the dialog, except in the lists, where
    // eventFilter takes Return for itself.
    ok_->setDefault(true);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(select_);
    middle->addWidget(remove_);
    middle->addStretch();
    grid->addWidget(availableLabel_, 0, 0);
    grid->addWidget(selectedLabel_, 0, 2);
    grid->addWidget(available_, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(selected_, 1, 2);
    grid->addWidget(ok_, 2, 2, Qt::AlignRight);
    // The two lists share the width; the buttons between them keep theirs.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    // A double click passes the clicked item's row, which need not be the current row.
    connect(available_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { selection_->selectCurrent(available_->row(item)); });
    connect(selected_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { selection_->removeCurrent(selected_->row(item)); });
    connect(select_, &QPushButton::clicked, this, [this] { selection_->selectMarked(markedRows(available_)); });
    connect(remove_, &QPushButton::clicked, this, [this] { selection_->removeMarked(markedRows(selected_)); });
    connect(ok_, &QPushButton::clicked, this, &LanguageSelectionForm::accept);
    // A drop moves the items marked in the other list, whichever list the
    // drag came from; the lists themselves are only redrawn by the logic.
    for (QListWidget* list : {available_, selected_}) {
        // The filter is installed on each list and on its viewport, because drag and drop events
        // arrive at the viewport while key presses arrive at the list.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
    setTabOrder(available_, select_);
    setTabOrder(select_, remove_);
    setTabOrder(remove_, selected_);
    setTabOrder(selected_, ok_);
    // Attaching comes after both lists exist, because showLanguages writes into them.
    selection_->attach(this);
    applyTexts();
}

// Detaching stops the shared selection from calling this form after it is destroyed.
LanguageSelectionForm::~LanguageSelectionForm() { selection_->attach(nullptr); }

bool LanguageSelectionForm::eventFilter(QObject* watched, QEvent* event) {
    const bool onAvailable = watched == available_ || watched == available_->viewport();
    const bool onSelected = watched == selected_ || watched == selected_->viewport();
    // Events of any other watched object go straight to the base class's filter.
    if (!onAvailable && !onSelected) return UtilityDialogForm::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            // Enter and move are accepted for any payload, including an empty one, so a drop can
            // follow. Returning true keeps QListWidget from handling the drag itself.
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            return true;
        case QEvent::Drop:
            // IgnoreAction keeps the source list from deleting the dragged items on its own. A
            // drop on the selected list moves the available list's marked rows, and a drop on the
            // available list removes the selected list's marked rows. Even a drag within one list
            // does this.
            static_cast<QDropEvent*>(event)->setDropAction(Qt::IgnoreAction);
            event->accept();
            if (onSelected) selection_->selectMarked(markedRows(available_));
            else selection_->removeMarked(markedRows(selected_));
            return true;
        case QEvent::KeyPress: {
            // Enter moves the current item as a double click does.
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Other keys fall through to the base filter and then reach the list as usual.
            if (key != Qt::Key_Return && key != Qt::Key_Enter) break;
            // currentRow is -1 when no item is current, and that value is passed on to the
            // selection as it stands.
            if (onAvailable) selection_->selectCurrent(available_->currentRow());
            else selection_->removeCurrent(selected_->currentRow());
            return true;
        }
        default: break;
    }
    return UtilityDialogForm::eventFilter(watched, event);
}

// Both lists are rebuilt from scratch, so marks and the current item are lost. setCurrentRow(-1)
// leaves neither list with a current item after a redraw.
void LanguageSelectionForm::showLanguages(const std::vector<std::string>& available,
                                          const std::vector<std::string>& selected) {
    const std::pair<QListWidget*, const std::vector<std::string>*> lists[] = {{available_, &available},
                                                                             {selected_, &selected}};
    for (const auto& [list, names] : lists) {
        list->clear();
        for (const std::string& name : *names) list->addItem(QString::fromStdString(name));
        list->setCurrentRow(-1);
    }
}

void LanguageSelectionForm::applyTexts() {
    setWindowTitle(uiText(389, "Select languages"));
    // The window's accessible name follows its title, so it changes with the language.
    setAccessibleName(windowTitle());
    availableLabel_->setText(uiText(383, "&Available languages"));
    selectedLabel_->setText(uiText(384, "S&elected languages"));
    select_->setText(uiText(385, "&Select"));
    remove_->setText(uiText(386, "&Remove"));
    selected_->setToolTip(uiText(387, "Languages in format order; the first one becomes language 0"));
    ok_->setText(uiText(388, "OK"));
    // Each copy is made before remove() because remove() changes the string in place, and the
    // label's own text must keep its ampersand.
    available_->setAccessibleName(QString(availableLabel_->text()).remove('&'));
    selected_->setAccessibleName(QString(selectedLabel_->text()).remove('&'));
}

}  // namespace orvo
