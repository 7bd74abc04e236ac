/*
 * Shows the figures the support report gathered in a dialog: a headerless two-column list with one
 * name and one value per row, and a Close button. The constructor only reads the ReportFacts it is
 * given and gathers nothing itself, so the facts must be filled first, for example by
 * SupportReport::assemble. Sizes arrive in kilobytes and use the same megabyte and drive-type
 * texts as the report, so the window and the report show the same values.
 */
#include "setup/qt/system_info_form.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "setup/support_report_text.h"

namespace orvo {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// An absent figure reads "unknown" instead of a number. For example, 8388608 kilobytes reads
// "8192.00 Mb".
QString megabytes(const std::optional<std::uint64_t>& kilobytes) {
    return kilobytes ? qt(megabytesText(*kilobytes)) : QStringLiteral("unknown");
}

// The item is created with the tree as its parent, which adds it as a top-level row that the tree
// owns. The pointer is not kept.
void addRow(QTreeWidget* tree, const QString& name, const QString& value) {
    new QTreeWidgetItem(tree, {name, value});
}

}  // namespace

SystemInfoForm::SystemInfoForm(const ReportFacts& facts, const QString& caption, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("SystemInfo"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("Figures"));
    tree->setColumnCount(2);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    // The rows are read-only figures, so nothing can be selected and no expand markers are drawn.
    tree->setSelectionMode(QAbstractItemView::NoSelection);
    const SystemRelease& release = facts.release;
    addRow(tree, QStringLiteral("System"), qt(release.system + " " + release.release));
    addRow(tree, QStringLiteral("Kernel"), qt(release.version));
    addRow(tree, QStringLiteral("Processor"), qt(facts.processor.architecture + " " + facts.processor.model));
    addRow(tree, QStringLiteral("Physical memory"), megabytes(facts.memory.totalKb));
    addRow(tree, QStringLiteral("Available memory"), megabytes(facts.memory.availableKb));
    addRow(tree, QStringLiteral("Swap"), megabytes(facts.memory.swapTotalKb));
    addRow(tree, QStringLiteral("Free swap"), megabytes(facts.memory.swapFreeKb));
    addRow(tree, QStringLiteral("Screen"), QStringLiteral("%1 x %2").arg(facts.screen.width).arg(facts.screen.height));
    addRow(tree, QStringLiteral("Character set"), qt(facts.codeSet));
    for (const ReportFacts::Disk& disk : facts.disks) {
        // A disk with unknown figures is named by its folder and its type reads as unknown.
        const QString place = qt(disk.figures ? disk.figures->mountPoint : disk.folder);
        const DriveKind kind = disk.figures ? disk.figures->kind : DriveKind::Unknown;
        std::optional<std::uint64_t> free;
        // Free space is held in bytes. Dividing by 1024 gives the kilobytes that megabytes
        // expects, so 3145728 bytes shows as "3.00 Mb".
        if (disk.figures && disk.figures->freeBytes) free = *disk.figures->freeBytes / 1024;
        addRow(tree, QStringLiteral("Disk %1").arg(place), qt(driveTypeText(kind)) + QStringLiteral(", ") +
                                                               megabytes(free) + QStringLiteral(" free"));
    }
    addRow(tree, QStringLiteral("TeX"), qt(facts.versions.tex));
    addRow(tree, QStringLiteral("kpathsea"), qt(facts.versions.kpsewhich));
    addRow(tree, QStringLiteral("Qt"), qt(facts.versions.qt));
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(tree);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its rejected signal is the one that closes the
    // dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(520, 380);
}

}  // namespace orvo
