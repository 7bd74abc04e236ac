#pragma once
// The support report TForm17: a note, the report in an editable memo, and
// the buttons to copy it, save it, see the system information and close.
#include <string>
#include <vector>

#include "setup/qt/support_dialog.h"

class QLabel;
class QPlainTextEdit;

namespace orvo {

class Clipboard;
class SupportReport;
class UserInteraction;

// Its help context (F1).
inline constexpr int kSupportReportHelpContext = 220;

class SupportReportForm : public SupportDialog {
    Q_OBJECT
public:
    SupportReportForm(SupportWindowContext context, SupportReport& report, Clipboard& clipboard,
                      UserInteraction& ui, QWidget* parent);

    void showReport(const std::vector<std::string>& lines);
    QString memoText() const;

private:
    void copyToClipboard();
    void save();
    void showSystemInformation();

    SupportReport& report_;
    Clipboard& clipboard_;
    UserInteraction& ui_;
    std::vector<std::string> messages_;
    QLabel* note_;
    QPlainTextEdit* memo_;
};

}  // namespace orvo
