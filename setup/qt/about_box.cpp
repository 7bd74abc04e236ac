/*
 * Builds the About dialog: a painted program picture on the left and, to its right, the name in a
 * larger bold font, a version line, a support prompt and a selectable support address, with OK and
 * Debug buttons below. OK confirms, and Debug closes the box before calling the onDebug handler.
 */
#include "setup/qt/about_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "setup/qt/orvo_mark.h"
#include "setup/support_report_text.h"

namespace orvo {
namespace {

// The box keeps the size its texts need.
constexpr DialogDesign kAboutDesign {kAboutBoxNumber, 0, 0};

// Gives the new label an object name from a Latin-1 literal and leaves it owned by `parent`.
QLabel* label(const QString& text, const char* name, QWidget* parent) {
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(QString::fromLatin1(name));
    return shown;
}

// Fixed 64 x 64 widget that repaints the program picture over its whole rectangle on each paint
// event.
class ProgramIcon : public QWidget {
public:
    explicit ProgramIcon(QWidget* parent) : QWidget(parent) { setFixedSize(64, 64); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintOrvoPicture(painter, rect());
    }
};

}  // namespace

AboutBox::AboutBox(SupportWindowContext context, QWidget* parent)
    : SupportDialog(context, kAboutDesign, kAboutHelpContext, false, parent) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("About"));
    auto* grid = new QGridLayout(this);
    auto* icon = new ProgramIcon(this);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    // The icon spans rows 0 to 2 of column 0 and stays at their top.
    grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    QLabel* product = label(QStringLiteral("Orvo  5.01"), "ProductName", this);
    QFont large = product->font();
    // The product name is 1.6 times the label's default size, so a 9 point font becomes 14.4
    // points.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    product->setFont(large);
    grid->addWidget(product, 0, 1);
    grid->addWidget(label(QStringLiteral("September 1999"), "Version", this), 1, 1);
    grid->addWidget(label(QStringLiteral("For support/questions/bugs mailto:"), "Label3", this), 2, 1);
    QLabel* address = label(QString::fromUtf8(kSupportMailAddress.data(), int(kSupportMailAddress.size())),
                            "Label4", this);
    // Selectable rather than a link, so the address can be copied but opens nothing.
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(address, 3, 1);
    grid->setColumnStretch(1, 1);
    // Row 4 stays empty as a gap of at least 12 pixels above the button row.
    grid->setRowMinimumHeight(4, 12);
    grid->setHorizontalSpacing(14);
    
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setToolTip(QStringLiteral("Quit aboutbox"));
    ok->setDefault(true);
    auto* debug = new QPushButton(QStringLiteral("Debug"), this);
    debug->setObjectName(QStringLiteral("BitBtn2"));
    debug->setToolTip(QStringLiteral("Make text file that can be mailed to get support for questions/bugs"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(debug);
    grid->addLayout(buttons, 5, 0, 1, 2);

    // Runs after every named widget exists.
    applyTexts();
    connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
    // The handler is copied before reject() closes the box, so the report is requested only after
    // the box has gone and without reading the member afterwards.
    connect(debug, &QPushButton::clicked, this, [this] {
        std::function<void()> wanted = onDebug;
        reject();
        if (wanted) wanted();
    });
}

}  // namespace orvo
