/*
 * Builds the Messages console window as a Qt widget and serves as the ConsoleView that a
 * ConsoleWindow drives. The logic calls the overridden methods to show, hide, run modally, retitle
 * and refresh the window, while the buttons, the input line, the log page's callbacks and the
 * window events call back into the logic. Until attach runs, logic_ and model_ stay null, and the
 * event handlers check for that. New output only starts a single-shot timer; when it fires, the
 * lines model catches up in one batch and the list scrolls to its end. runModal waits in a nested
 * event loop that endModal or hideWindow quits.
 */
#include "jobs/qt/console_form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "jobs/console_shown_line.h"
#include "jobs/console_window.h"
#include "jobs/qt/console_lines_model.h"
#include "jobs/qt/console_list_view.h"
#include "jobs/qt/log_messages_page.h"

namespace orvo {
namespace {

constexpr int kPanelHeight = 38;
constexpr int kButtonMargin = 8;
constexpr int kConsoleHelpContext = 15;

// Matches Ctrl+Z and Ctrl+D. Only the Control modifier is tested, so the keys still match when
// Shift is also held.
bool isEndOfInputKey(const QKeyEvent* key) {
    return key->modifiers().testFlag(Qt::ControlModifier) && (key->key() == Qt::Key_Z || key->key() == Qt::Key_D);
}

}  // namespace

ConsoleForm::ConsoleForm(QWidget* parent) : QWidget(parent) {
    setObjectName("Tform16");
    setWindowTitle("Messages");
    // A tool window without title-bar buttons: while a job runs, HALT is the way out.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(kConsoleDesignWidth, kConsoleDesignHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("Pages");
    pages_->setDocumentMode(true);
    auto* outputPage = new QWidget(pages_);
    outputPage->setObjectName("PageOutput");
    auto* outputLayout = new QVBoxLayout(outputPage);
    outputLayout->setContentsMargins(0, 0, 0, 0);
    list_ = new ConsoleListView(outputPage);
    list_->setObjectName("LB");
    // With no focus, clicking the list does not take the focus away from the input line.
    list_->setFocusPolicy(Qt::NoFocus);
    // Lines in the window's background colour with black text.
    QPalette colours = list_->palette();
    colours.setColor(QPalette::Base, palette().color(QPalette::Window));
    colours.setColor(QPalette::Text, Qt::black);
    list_->setPalette(colours);
    outputLayout->addWidget(list_);
    pages_->addTab(outputPage, "Output");
    logPage_ = new LogMessagesPage(pages_);
    pages_->addTab(logPage_, "Errors and warnings");
    layout->addWidget(pages_, 1);

    panel_ = new QFrame(this);
    panel_->setObjectName("Panel1");
    panel_->setFixedHeight(kPanelHeight);
    auto* row = new QHBoxLayout(panel_);
    row->setContentsMargins(kButtonMargin, 0, kButtonMargin, 0);
    inputLabel_ = new QLabel("Input", panel_);
    inputLabel_->setObjectName("Label1");
    QFont bold = inputLabel_->font();
    bold.setBold(true);
    inputLabel_->setFont(bold);
    input_ = new QLineEdit(panel_);
    input_->setObjectName("Edit1");
    inputLabel_->setBuddy(input_);
    // The form watches the input line's events so it can catch Ctrl+Z and Ctrl+D before QLineEdit
    // treats them as its own shortcuts; see eventFilter.
    input_->installEventFilter(this);
    halt_ = new QPushButton("HALT", panel_);
    halt_->setObjectName("ButtonHalt");
    halt_->setToolTip("Stop the running job");
    // Stays hidden until the logic calls setJobRunning.
    halt_->hide();
    close_ = new QPushButton("Close", panel_);
    close_->setObjectName("Button1");
    // Stays hidden until the logic calls setCloseButtonVisible.
    close_->hide();
    row->addWidget(inputLabel_);
    row->addWidget(input_, 1);
    row->addWidget(halt_);
    row->addWidget(close_);
    layout->addWidget(panel_);

    // outputChanged starts the timer only when it is idle, so output that arrives within
    // kRefreshMs gives one catch-up. The million-line test checks this with a single rowsInserted.
    refresh_.setSingleShot(true);
    refresh_.setInterval(kRefreshMs);
    connect(&refresh_, &QTimer::timeout, this, &ConsoleForm::refreshOutput);
}

ConsoleForm::~ConsoleForm() = default;

void ConsoleForm::attach(ConsoleWindow& logic) {
    logic_ = &logic;
    // The model keeps a reference to the logic's output, so that output must outlive the model.
    // The model is parented to the form.
    model_ = new ConsoleLinesModel(logic.output(), this);
    list_->setModel(model_);
    // Enter passes the typed text to the logic. The line is not cleared here; clearing goes
    // through clearInput.
    connect(input_, &QLineEdit::returnPressed, this, [this] { logic_->submitInput(input_->text().toStdString()); });
    connect(close_, &QPushButton::clicked, this, [this] { logic_->close(); });
    // The button submits the word HALT as input, the same path a typed line takes.
    connect(halt_, &QPushButton::clicked, this, [this] { logic_->submitInput("HALT"); });
    logPage_->onOpen = [this](int index) { logic_->openLogEntry(index); };
    logPage_->onSelected = [this](int index) { logic_->logEntrySelected(index); };
    logPage_->onFilter = [this](LogGroup group, bool shown) { logic_->logGroupToggled(group, shown); };
}

void ConsoleForm::showWindow() {
    show();
    raise();
    activateWindow();
}

// Shows the window as application-modal and calls shown once it is up. It then waits in a nested
// loop until endModal or hideWindow quits it, and resets the modality afterwards.
void ConsoleForm::runModal(const std::function<void()>& shown) {
    // Modality takes effect when a window is shown, not while it is up.
    if (isVisible()) hide();
    setWindowModality(Qt::ApplicationModal);
    showWindow();
    shown();
    // No loop is started when shown has already hidden the window, since nothing would then be
    // left to quit it.
    if (isVisible()) {
        QEventLoop loop;
        // modalLoop_ points at this stack object only while exec runs, so endModal outside a modal
        // showing does nothing.
        modalLoop_ = &loop;
        loop.exec();
        modalLoop_ = nullptr;
    }
    setWindowModality(Qt::NonModal);
}

void ConsoleForm::endModal() {
    if (modalLoop_) modalLoop_->quit();
}

void ConsoleForm::hideWindow() {
    hide();
    endModal();
}

void ConsoleForm::setCloseButtonVisible(bool visible) { close_->setVisible(visible); }

void ConsoleForm::setJobRunning(bool running) { halt_->setVisible(running); }

// plainTitle_ keeps the title without a note while a note is shown, so notes replace each other
// instead of piling up. Example: with the title Messages, the note "pass 2" gives "Messages — pass
// 2". A later note "pass 3" gives "Messages — pass 3", and an empty note restores "Messages" and
// clears plainTitle_.
void ConsoleForm::setRunNote(const std::string& note) {
    if (plainTitle_.isEmpty()) plainTitle_ = windowTitle();
    if (note.empty()) {
        setWindowTitle(plainTitle_);
        plainTitle_.clear();
        return;
    }
    setWindowTitle(plainTitle_ + QString::fromUtf8(" \u2014 ") + QString::fromStdString(note));
}

void ConsoleForm::focusInput() { input_->setFocus(); }

void ConsoleForm::clearInput() { input_->clear(); }

// A running timer is not restarted, so steady output cannot keep pushing the refresh back. The
// list updates at least every kRefreshMs while lines keep coming.
void ConsoleForm::outputChanged() {
    if (!refresh_.isActive()) refresh_.start();
}

void ConsoleForm::setOutputFont(const std::string& family, int pointSize) {
    // A point size of zero or less becomes -1, which leaves QFont's default size.
    QFont font(QString::fromStdString(family), pointSize > 0 ? pointSize : -1);
    // A family that is not installed is replaced by a fixed-pitch one.
    font.setStyleHint(QFont::TypeWriter);
    list_->setFont(font);
}

ConsoleGeometry ConsoleForm::geometry() const { return {x(), y(), width(), height()}; }

void ConsoleForm::moveTo(int x, int y) { move(x, y); }

void ConsoleForm::resizeTo(int width, int height) { resize(width, height); }

void ConsoleForm::showLogMessages(const LogMessageList& list, const LogListTexts& texts) {
    logPage_->showList(list, texts);
    // The page's caption follows the interface language; its list is named after it.
    logPage_->setListName(pages_->tabText(pages_->indexOf(logPage_)));
}

void ConsoleForm::showLogPage() { pages_->setCurrentWidget(logPage_); }

void ConsoleForm::selectLogEntry(int index) { logPage_->selectEntry(index); }

// Runs when the timer fires. It brings the model up to date and gives the view the longest line's
// length after shownLength for the horizontal scroll range.
void ConsoleForm::refreshOutput() {
    // Before attach there is no model, so there is nothing to refresh.
    if (!model_) return;
    model_->catchUp();
    list_->setLongestLine(shownLength(logic_->output().longestLine()));
    // The last line is the current one: the list always shows the end.
    list_->scrollToBottom();
}

bool ConsoleForm::event(QEvent* event) {
    // Tells the logic each time the window becomes active; the base handler still runs.
    if (event->type() == QEvent::WindowActivate && logic_) logic_->activated();
    return QWidget::event(event);
}

bool ConsoleForm::eventFilter(QObject* watched, QEvent* event) {
    // Accepting the ShortcutOverride keeps any shortcut, including QLineEdit's undo, from taking
    // the key. The KeyPress that follows then reaches this filter, and only that KeyPress ends the
    // input, so it ends once.
    if (watched == input_ && logic_ &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        isEndOfInputKey(static_cast<QKeyEvent*>(event))) {
        // Ctrl+Z is not "undo" here: it ends the job's input, as Ctrl+D does.
        if (event->type() == QEvent::KeyPress) logic_->endOfInput();
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ConsoleForm::keyPressEvent(QKeyEvent* event) {
    // Without onHelp, F1 is not handled here and goes on to the base handler.
    if (event->key() == Qt::Key_F1 && onHelp) {
        onHelp(kConsoleHelpContext);
        return;
    }
    if (event->key() == Qt::Key_F8 && logic_) {
        if (event->modifiers().testFlag(Qt::ShiftModifier)) logic_->previousError();
        else logic_->nextError();
        return;
    }
    // Ctrl+Tab turns the pages wherever the focus is, not only inside them.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        event->modifiers().testFlag(Qt::ControlModifier)) {
        bool back = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
        // Going back adds count - 1 instead of subtracting 1, so the modulo never sees a negative
        // number. With 2 pages, going back from page 0 gives (0 + 1) % 2 = 1.
        pages_->setCurrentIndex((pages_->currentIndex() + (back ? pages_->count() - 1 : 1)) % pages_->count());
        return;
    }
    QWidget::keyPressEvent(event);
}

void ConsoleForm::closeEvent(QCloseEvent* event) {
    // Closed by the window manager: as the Close button.
    if (logic_) logic_->close();
    // The event is always accepted, so a close from the window manager goes through even before
    // attach.
    event->accept();
}

void ConsoleForm::moveEvent(QMoveEvent* event) {
    // Only moves of a shown window are reported, so a moveTo made while hidden does not reach the
    // logic.
    if (logic_ && isVisible()) logic_->windowMoved(x(), y());
    QWidget::moveEvent(event);
}

}  // namespace orvo
