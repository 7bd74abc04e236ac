#pragma once
// The system information window: the figures the support report gathered,
// one a row.
#include <QDialog>

namespace orvo {

struct ReportFacts;

class SystemInfoForm : public QDialog {
    Q_OBJECT
public:
    SystemInfoForm(const ReportFacts& facts, const QString& caption, QWidget* parent);
};

}  // namespace orvo
