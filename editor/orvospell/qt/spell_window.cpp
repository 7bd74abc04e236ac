/*
 * Shows a SpellSession's misspellings in a list with a replacement field, a status line and
 * buttons, and turns each user action into a call on the session. Replace, Ignore and Add all find
 * their word through currentIndex(), which relies on list row i being misspelling i. They then go
 * through afterAction(), which rebuilds the whole list with refresh() and reselects the row that
 * was handled. Selecting a row fills the field through showSuggestions(). The position comes from
 * the setup through place() and is written back to the config file on close.
 */
#include "editor/orvospell/qt/spell_window.h"

#include <algorithm>
#include <cstdio>

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/orvospell/spell_session.h"
#include "editor/orvospell/spell_settings.h"
#include "platform/qt/screen_corner.h"

namespace orvo {
namespace {

enum Column { WordColumn, LineColumn, SuggestionsColumn, ColumnCount };

// Passes the byte length explicitly, so the whole UTF-8 string converts, not only the part before
// a first null byte.
QString qs(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Keeps what follows the last '/': "/doc/paper.tex" gives "paper.tex", and a path without a slash
// comes back whole.
std::string fileName(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Every widget is created with this window as parent, so Qt deletes them with it. The first
// refresh() runs last because it uses the list, field, status and buttons.
SpellWindow::SpellWindow(SpellWindowSetup setup, QWidget* parent)
    : QWidget(parent),
      setup_(std::move(setup)),
      list_(new QTreeWidget(this)),
      replacement_(new QComboBox(this)),
      status_(new QLabel(this)),
      replace_(new QPushButton(this)),
      ignore_(new QPushButton(this)),
      add_(new QPushButton(this)) {
    resize(560, 380);
    list_->setObjectName("words");
    list_->setAccessibleName(text(SpellText::ListName));
    list_->setColumnCount(ColumnCount);
    list_->setHeaderLabels(
        {text(SpellText::ColumnWord), text(SpellText::ColumnLine), text(SpellText::ColumnSuggestions)});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->header()->setStretchLastSection(true);
    // Also fires when refresh() selects a row, which is how the field gets its text after each
    // rebuild.
    connect(list_, &QTreeWidget::currentItemChanged, this, &SpellWindow::showSuggestions);
    // Enter on a word replaces it with what the field holds.
    connect(list_, &QTreeWidget::activated, this, &SpellWindow::replaceCurrent);

    auto* label = new QLabel(text(SpellText::ReplacementLabel), this);
    label->setBuddy(replacement_);
    replacement_->setObjectName("replacement");
    replacement_->setEditable(true);
    // Enter must not add the typed text to the drop-down's suggestions.
    replacement_->setInsertPolicy(QComboBox::NoInsert);
    // Strips the mnemonic '&' and the ':' from the label, so a label such as "&Replace with:"
    // gives the name "Replace with".
    replacement_->setAccessibleName(QString(text(SpellText::ReplacementLabel)).remove('&').remove(':'));
    // Enter in the field replaces. A shortcut, not the line edit's signal:
    // the combo box hands an Enter its line edit ignored back to it, which
    // would replace the next word as well.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // WidgetWithChildrenShortcut lets the shortcut fire while focus is in the combo box's own
        // line edit.
        auto* enter = new QShortcut(QKeySequence(key), replacement_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(enter, &QShortcut::activated, this, &SpellWindow::replaceCurrent);
    }

    status_->setObjectName("status");
    // Plain text, so file names and error details holding '<' or '&' are shown as they are.
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    status_->setAccessibleName(text(SpellText::MessagesName));
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    replace_->setObjectName("replace");
    replace_->setText(text(SpellText::ReplaceButton));
    connect(replace_, &QPushButton::clicked, this, &SpellWindow::replaceCurrent);
    ignore_->setObjectName("ignore");
    ignore_->setText(text(SpellText::IgnoreButton));
    connect(ignore_, &QPushButton::clicked, this, &SpellWindow::ignoreCurrent);
    add_->setObjectName("add");
    add_->setText(text(SpellText::AddButton));
    connect(add_, &QPushButton::clicked, this, &SpellWindow::addCurrent);
    auto* close = new QPushButton(text(SpellText::CloseButton), this);
    close->setObjectName("close");
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(replacement_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(replace_);
    buttons->addWidget(ignore_);
    buttons->addWidget(add_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(field);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    setTabOrder(list_, replacement_);
    setTabOrder(replacement_, replace_);
    setTabOrder(replace_, ignore_);
    setTabOrder(ignore_, add_);
    setTabOrder(add_, close);

    // The start's notes and any problem from opening the file form the first message, one per
    // line.
    QStringList notes;
    for (const std::string& note : setup_.notes) notes << qs(note);
    std::string problem = problemText(setup_.language, setup_.session.problem());
    if (!problem.empty()) notes << qs(problem);
    refresh(notes.join('\n').toStdString());
    // Focus starts on the list, so Enter replaces the selected word right away.
    list_->setFocus();
}

QString SpellWindow::text(SpellText id) const { return qs(spellText(setup_.language, id)); }

// Rebuilds the list from nothing, in session order and without sorting, so row i always stands for
// misspellings()[i].
void SpellWindow::refresh(const std::string& message) {
    const SpellSession& session = setup_.session;
    setWindowTitle(qs(spellText(setup_.language, SpellText::WindowTitle, fileName(session.file()))));
    list_->clear();
    for (std::size_t i = 0; i < session.misspellings().size(); ++i) {
        const Misspelling& m = session.misspellings()[i];
        QStringList suggestions;
        for (const std::string& s : m.suggestions) suggestions << qs(s);
        auto* item = new QTreeWidgetItem(list_, {qs(m.word), QString::number(m.line), suggestions.join(", ")});
        item->setTextAlignment(LineColumn, Qt::AlignRight | Qt::AlignVCenter);
        // A long list of suggestions is cut at the window's edge.
        item->setToolTip(SuggestionsColumn, suggestions.join(", "));
    }
    list_->resizeColumnToContents(WordColumn);
    list_->resizeColumnToContents(LineColumn);
    bool any = list_->topLevelItemCount() > 0;
    // Selecting row 0 calls showSuggestions(); with no rows the field is emptied here instead.
    if (any) list_->setCurrentItem(list_->topLevelItem(0));
    else replacement_->clear();
    for (QPushButton* button : {replace_, ignore_, add_}) button->setEnabled(any);
    std::string count = any ? spellText(setup_.language, SpellText::Summary, std::to_string(list_->topLevelItemCount()))
                            : spellText(setup_.language, SpellText::NoneLeft, fileName(session.file()));
    // When the file could not be read at all, a count or "none left" would mislead, so only the
    // message is shown.
    if (session.problem().kind == SpellProblem::Kind::FileMissing ||
        session.problem().kind == SpellProblem::Kind::FileUnreadable)
        count.clear();
    // The result is the message alone, the count alone, or the message with the count on the next
    // line.
    status_->setText(qs(message.empty() ? count : count.empty() ? message : message + "\n" + count));
}

// Returns -1 when no row is selected, and every caller returns early on it.
int SpellWindow::currentIndex() const {
    QTreeWidgetItem* item = list_->currentItem();
    return item ? list_->indexOfTopLevelItem(item) : -1;
}

void SpellWindow::showSuggestions() {
    int index = currentIndex();
    replacement_->clear();
    if (index < 0) return;
    // The row doubles as the session index, since refresh() keeps both in the same order.
    const Misspelling& m = setup_.session.misspellings()[std::size_t(index)];
    for (const std::string& s : m.suggestions) replacement_->addItem(qs(s));
    // Without a suggestion the field starts from the word itself.
    replacement_->setEditText(m.suggestions.empty() ? qs(m.word) : qs(m.suggestions.front()));
}

void SpellWindow::afterAction(bool done) {
    // Taken before refresh(), which moves the selection to row 0; a -1 becomes 0.
    int index = std::max(currentIndex(), 0);
    refresh(done ? std::string() : problemText(setup_.language, setup_.session.problem()));
    // The next word is where the one just handled was.
    int count = list_->topLevelItemCount();
    // With rows 0 to 2 and row 1 handled, two rows remain and row 1, the former row 2, is
    // selected. Handling the last row 2 selects min(2, 1) = 1.
    if (count > 0) list_->setCurrentItem(list_->topLevelItem(std::min(index, count - 1)));
}

void SpellWindow::replaceCurrent() {
    int index = currentIndex();
    if (index < 0) return;
    // replace() returns false with a problem, which afterAction() then shows, and the word stays
    // listed.
    afterAction(setup_.session.replace(std::size_t(index), replacement_->currentText().toStdString()));
}

void SpellWindow::ignoreCurrent() {
    int index = currentIndex();
    if (index < 0) return;
    setup_.session.ignore(std::size_t(index));
    // ignore() reports no failure, so the count is shown.
    afterAction(true);
}

void SpellWindow::addCurrent() {
    int index = currentIndex();
    if (index < 0) return;
    afterAction(setup_.session.add(std::size_t(index)));
}

void SpellWindow::switchTo(const std::string& file) {
    // A failed open still refreshes, showing whatever open() listed together with its problem.
    bool opened = setup_.session.open(file);
    refresh(opened ? spellText(setup_.language, SpellText::Switched, file)
                   : problemText(setup_.language, setup_.session.problem()));
}

void SpellWindow::place() {
    // Both coordinates are needed; with either missing, the window stays where the desktop put it.
    if (!setup_.left || !setup_.top) return;
    QPoint corner(*setup_.left, *setup_.top);
    move(cornerOnScreen(corner, size()));
}

void SpellWindow::closeEvent(QCloseEvent* event) {
    // An empty config file name means the position is not kept.
    if (!setup_.configFile.empty()) {
        std::optional<FileError> failed = writeSpellPosition(setup_.files, setup_.configFile, x(), y());
        // A failure whose missing() is true goes unreported, and other write failures go to
        // stderr. The close goes ahead either way.
        if (failed && !failed->missing())
            std::fprintf(stderr, "orvospell: %s\n",
                         spellText(setup_.language, SpellText::PositionNotSaved, setup_.configFile).c_str());
    }
    event->accept();
}

}  // namespace orvo
