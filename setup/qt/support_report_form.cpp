/*
 * Builds the support report window: a wrapped note, a fixed-font memo that never wraps, and
 * buttons to copy, save, show system information and confirm. After the widgets exist, applyTexts
 * swaps in the texts of the interface language and returns the window's messages. Only then is the
 * note's template filled with kSupportMailAddress, so a translated note also receives the address.
 * The messages supply the save filter and the system information title, and each falls back to
 * English when its entry is missing or blank. Copying and saving use the memo's current text,
 * edits included.
 */
#include "setup/qt/support_report_form.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/one_value_template.h"
#include "core/workbench.h"
#include "platform/clipboard.h"
#include "platform/user_interaction.h"
#include "setup/qt/system_info_form.h"
#include "setup/support_report.h"

namespace orvo {
namespace {

// As designed on the 800 x 600 design screen.
constexpr DialogDesign kReportDesign {kSupportReportNumber, 560, 430};

// The window's messages.
constexpr int kTextFilesEntry = 0;
constexpr int kAllFilesEntry = 1;
constexpr int kSystemInfoEntry = 2;

// Tests find the buttons by these object names; a null hint leaves no tooltip.
QPushButton* button(const char* name, const char* text, const char* hint, QWidget* parent) {
    auto* made = new QPushButton(QString::fromUtf8(text), parent);
    made->setObjectName(QString::fromLatin1(name));
    if (hint) made->setToolTip(QString::fromUtf8(hint));
    return made;
}

// An entry counts only if it exists and holds a character other than a space. With messages {"", "
// "}, entries 0, 1 and 5 all give the fallback.
std::string messageOr(const std::vector<std::string>& messages, int entry, const char* fallback) {
    std::size_t at = std::size_t(entry);
    if (at < messages.size() && messages[at].find_first_not_of(' ') != std::string::npos) return messages[at];
    return fallback;
}

}  // namespace

SupportReportForm::SupportReportForm(SupportWindowContext context, SupportReport& report, Clipboard& clipboard,
                                     UserInteraction& ui, QWidget* parent)
    : SupportDialog(context, kReportDesign, kSupportReportHelpContext, true, parent),
      report_(report),
      clipboard_(clipboard),
      ui_(ui) {
    setObjectName(QStringLiteral("TForm17"));
    setWindowTitle(QStringLiteral("Make text file that can be mailed to get support for questions/bugs"));
    auto* layout = new QVBoxLayout(this);
    note_ = new QLabel(QStringLiteral("The memo below holds Orvo's current settings and facts about this computer, "
                                      "which support needs to help you. Type your problem into it and send it to "
                                      "$s. You can edit the memo, then save it as a text file or copy it to the "
                                      "clipboard."),
                       this);
    note_->setObjectName(QStringLiteral("Label1"));
    note_->setWordWrap(true);
    layout->addWidget(note_);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(memo_, 1);

    QPushButton* copy = button("BitBtn1", "Clipboard", "Copy contents of memo into clipboard", this);
    QPushButton* saveButton = button("BitBtn2", "Save", "Save memo in ASCII file", this);
    QPushButton* ok = button("BitBtn3", "OK", nullptr, this);
    // As the default button, OK is pressed by Enter in the dialog.
    ok->setDefault(true);
    QPushButton* info = button("BitBtn4", "SysInfo", "Show information of you computer", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(saveButton);
    buttons->addStretch(1);
    buttons->addWidget(info);
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    messages_ = applyTexts();
    note_->setText(QString::fromStdString(
        fillOneValueTemplate(note_->text().toStdString(), std::string(kSupportMailAddress))));
    connect(copy, &QPushButton::clicked, this, [this] { copyToClipboard(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(info, &QPushButton::clicked, this, [this] { showSystemInformation(); });
    connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
}

void SupportReportForm::showReport(const std::vector<std::string>& lines) {
    QStringList text;
    // The lines are joined with single newlines and no trailing one; an empty list leaves the memo
    // empty.
    for (const std::string& line : lines) text << QString::fromStdString(line);
    memo_->setPlainText(text.join(QLatin1Char('\n')));
}

QString SupportReportForm::memoText() const { return memo_->toPlainText(); }

void SupportReportForm::copyToClipboard() {
    // The copy takes the full plain text either way. Clearing the selection afterwards leaves the
    // cursor at the end of the memo with nothing selected.
    memo_->selectAll();
    clipboard_.setText(memoText().toStdString());
    QTextCursor cursor = memo_->textCursor();
    cursor.clearSelection();
    memo_->setTextCursor(cursor);
}

void SupportReportForm::save() {
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.startFolder = frame().context().workbench.mainPath;
    // The filter pairs each description with its pattern, separated by "|". Untranslated, it reads
    // "Text files (*.txt)|*.TXT|All files|*.*".
    request.defaultExtension = "TXT";
    request.filter = messageOr(messages_, kTextFilesEntry, "Text files (*.txt)") + "|*.TXT|" +
                     messageOr(messages_, kAllFilesEntry, "All files") + "|*.*";
    // When no path is chosen, nothing is saved.
    std::optional<std::string> path = ui_.chooseFile(request);
    if (path) report_.save(*path, memoText().toStdString());
}

void SupportReportForm::showSystemInformation() {
    // Each click makes another window, given the facts and the system information message or its
    // fallback.
    auto* window = new SystemInfoForm(report_.facts(),
                                      QString::fromStdString(messageOr(messages_, kSystemInfoEntry,
                                                                        "System information")),
                                      this);
    // Goes with the report at the latest.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

}  // namespace orvo
