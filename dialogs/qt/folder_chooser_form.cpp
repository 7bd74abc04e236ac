/*
 * Presents a modal folder tree that a FolderChooserDialog logic object drives through the show*
 * methods of its view interface, while the form reports clicks, expansions, button presses and
 * activation back to that logic. Subfolders are read lazily: an item gets its children when it is
 * first expanded, and kFilledRole marks that they were read. The showing_ flag covers every tree
 * change that the logic itself caused, so the currentItemChanged handler does not report those
 * changes back as the user's selection. choose() builds, runs and deletes one form per call, and
 * folderChooserOver wraps choose() in a callable.
 */
#include "dialogs/qt/folder_chooser_form.h"

#include <algorithm>

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "core/qt/qt_text_target.h"
#include "core/workbench.h"
#include "dialogs/qt/new_folder_form.h"

namespace orvo {
namespace {

// The window as designed on the 800 x 600 design screen.
constexpr DialogDesign kFolderChooserDesign {kFolderChooserNumber, 330, 400};

// kFolderRole holds the item's full folder path, because the visible text of a subfolder item is
// only its last name; kFilledRole is set once the item's children have been read.
constexpr int kFolderRole = Qt::UserRole;
constexpr int kFilledRole = Qt::UserRole + 1;

std::string folderOf(const QTreeWidgetItem* item) { return item->data(0, kFolderRole).toString().toStdString(); }

// Returns SP_DirIcon for any value that is not one of the four listed kinds.
QStyle::StandardPixmap iconOf(FolderRoot::Kind kind) {
    switch (kind) {
        case FolderRoot::Kind::Home: return QStyle::SP_DirHomeIcon;
        case FolderRoot::Kind::FileSystem: return QStyle::SP_ComputerIcon;
        case FolderRoot::Kind::Medium: return QStyle::SP_DriveHDIcon;
        case FolderRoot::Kind::Disc: return QStyle::SP_DriveCDIcon;
    }
    return QStyle::SP_DirIcon;
}

}  // namespace

FolderChooserForm::FolderChooserForm(DialogContext& context, FolderChooserServices services, QWidget* parent)
    : UtilityDialogForm(context, kFolderChooserDesign, false, parent), logic_(*this, std::move(services)) {
    setWindowTitle("Select or create folder");
    auto* layout = new QVBoxLayout(this);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("TreeView1");
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setUniformRowHeights(true);
    tree_->setToolTip("Folders of all drives: highlight the folder to use");
    layout->addWidget(tree_, 1);

    auto* buttons = new QHBoxLayout;
    create_ = new QPushButton("&Create folder", this);
    create_->setObjectName("Button3");
    create_->setToolTip("Create a new folder inside the highlighted folder");
    // With auto-default off, focusing this button does not take the Enter key away from Accept.
    create_->setAutoDefault(false);
    accept_ = new QPushButton("&Accept", this);
    accept_->setObjectName("Button1");
    accept_->setToolTip("Use highlighted folder ");
    accept_->setDefault(true);  // Enter in the tree accepts
    abort_ = new QPushButton("A&bort", this);
    abort_->setObjectName("Button2");
    abort_->setToolTip("Quit folder selection");
    abort_->setAutoDefault(false);
    buttons->addWidget(create_);
    buttons->addStretch(1);
    buttons->addWidget(accept_);
    buttons->addWidget(abort_);
    layout->addLayout(buttons);
    // Tab cycles through tree, Accept, Abort, Create and back to the tree; the tests check this
    // order.
    setTabOrder(tree_, accept_);
    setTabOrder(accept_, abort_);
    setTabOrder(abort_, create_);
    tree_->setFocus();

    // fill() returns early for an item that is already filled, so reopening a folder does not read
    // the disk again.
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { fill(item); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // Tree changes made while showing_ is set are not passed on. current is null when the tree
        // has just been emptied, for example while showRoots takes its items off.
        if (!showing_ && current) logic_.selectionChanged(folderOf(current));
    });
    connect(accept_, &QPushButton::clicked, this, [this] { logic_.accept(); });
    connect(abort_, &QPushButton::clicked, this, &FolderChooserForm::reject);
    connect(create_, &QPushButton::clicked, this, &FolderChooserForm::createFolder);
    // Runs last because it copies the tree's tooltip into its accessible name, and the widgets
    // must exist by then.
    applyTexts();
}

std::optional<std::string> FolderChooserForm::choose(DialogContext& context, FolderChooserServices services,
                                                     QWidget* parent, const std::string& purpose,
                                                     const std::string& startFolder) {
    // A QPointer, so that a form its parent deleted during exec() is seen as null afterwards
    // instead of being used.
    QPointer<FolderChooserForm> form = new FolderChooserForm(context, std::move(services), parent);
    form->logic().open(purpose, startFolder);
    form->exec();
    // Gone already when its parent went meanwhile (the workbench ending).
    if (!form) return std::nullopt;
    // Read out before the form, and with it the logic, is deleted.
    std::optional<std::string> chosen = form->logic().chosen();
    delete form;
    return chosen;
}

void FolderChooserForm::applyTexts() {
    const Workbench& w = context().workbench;
    applyCurrentTexts(this, w.uiStrings, w.charsetName);
    setAccessibleName(windowTitle());
    // The tree has no caption of its own: its hint names it.
    tree_->setAccessibleName(tree_->toolTip());
    // applyCurrentTexts has just put the translated title in place; once a folder is selected, the
    // caption shows that folder instead. The accessible name was taken from the title before this
    // step, so it keeps the translated title.
    if (!logic_.selectedFolder().empty()) showCaption(logic_.selectedFolder());
}

void FolderChooserForm::showCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void FolderChooserForm::showRoots(const std::vector<FolderRoot>& roots) {
    showing_ = true;
    // Roots that stay keep their items, opened or not.
    std::vector<QTreeWidgetItem*> items;
    // Roots already in the tree come back as their existing items. Example: with home and "/"
    // shown and a new list of home, "/" and a mounted medium, the first two items are reused and
    // only the medium item is new.
    for (const FolderRoot& root : roots) items.push_back(folderItem(root.folder, &root.kind));
    // Every top-level item is taken off first, and only the items no longer listed are deleted, so
    // the kept items can be added back in the new order.
    while (tree_->topLevelItemCount() > 0) {
        QTreeWidgetItem* item = tree_->takeTopLevelItem(0);
        if (std::find(items.begin(), items.end(), item) == items.end()) delete item;
    }
    for (QTreeWidgetItem* item : items) tree_->addTopLevelItem(item);
    showing_ = false;
}

// Only top-level items are searched for reuse, and a reused root gets the icon for its current
// kind. Subfolder items are always new. A root shows its full path, while a subfolder shows only
// folderName() of its path.
QTreeWidgetItem* FolderChooserForm::folderItem(const std::string& folder, const FolderRoot::Kind* rootKind) {
    if (rootKind) {
        for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = tree_->topLevelItem(i);
            if (folderOf(item) == folder) {
                item->setIcon(0, style()->standardIcon(iconOf(*rootKind)));
                return item;
            }
        }
    }
    auto* item = new QTreeWidgetItem;
    const QString path = QString::fromStdString(folder);
    item->setText(0, rootKind ? path : QString::fromStdString(folderName(folder)));
    item->setData(0, kFolderRole, path);
    item->setToolTip(0, path);
    item->setIcon(0, style()->standardIcon(rootKind ? iconOf(*rootKind) : QStyle::SP_DirIcon));
    // Whether it has subfolders is known once it is opened.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

// With anew, the children are read again even if the item was already filled. The old children are
// deleted and recreated, so any grandchildren they had loaded are dropped too.
void FolderChooserForm::fill(QTreeWidgetItem* item, bool anew) {
    if (item->data(0, kFilledRole).toBool() && !anew) return;
    // The previous flag is restored rather than cleared, because showSelection calls fill() while
    // it has showing_ set itself.
    const bool wasShowing = showing_;
    showing_ = true;
    qDeleteAll(item->takeChildren());
    for (const std::string& folder : logic_.tree().subfolders(folderOf(item))) item->addChild(folderItem(folder, nullptr));
    item->setData(0, kFilledRole, true);
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    showing_ = wasShowing;
}

void FolderChooserForm::showSelection(const FolderPlace& place) {
    // place.root indexes the roots in shown order. If no root has that index, nothing is shown.
    QTreeWidgetItem* item = tree_->topLevelItem(int(place.root));
    if (!item) return;
    showing_ = true;
    // place.below lists full paths, one per level, because they are compared with folderOf().
    // Example: root 0 is home and below is {home + "/tex"}: home is filled and expanded, then its
    // child tex is found. The walk stops at the first path that is not found, and the deepest
    // folder reached becomes current.
    for (const std::string& folder : place.below) {
        fill(item);
        item->setExpanded(true);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i) {
            if (folderOf(item->child(i)) == folder) next = item->child(i);
        }
        if (!next) break;
        item = next;
    }
    // Its own subfolders in view too, as the next step down.
    fill(item);
    item->setExpanded(true);
    // showing_ is still set here, so this change is not reported back to the logic as a user
    // selection.
    tree_->setCurrentItem(item);
    // Centred, so the folders above it stay in view.
    tree_->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    showing_ = false;
}

void FolderChooserForm::showSubfoldersChanged(const std::string& folder) {
    const QString path = QString::fromStdString(folder);
    // The folder may stand in the tree more than once (below "/" and as the
    // home folder): each place that was opened lists it anew.
    std::vector<QTreeWidgetItem*> listed;
    // Matching items are collected first and filled afterwards, because fill() deletes children
    // and would break a running iterator. Items never filled are skipped, since they read their
    // subfolders when first opened.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        if ((*it)->data(0, kFolderRole).toString() == path && (*it)->data(0, kFilledRole).toBool()) listed.push_back(*it);
    }
    for (QTreeWidgetItem* item : listed) fill(item, true);
}

// The dialog result depends only on whether the logic holds a chosen folder.
void FolderChooserForm::closeWindow() { done(logic_.chosen() ? Accepted : Rejected); }

// Escape and closing the window go to the logic's abort, and this override does not end the dialog
// itself.
void FolderChooserForm::reject() { logic_.abort(); }

void FolderChooserForm::changeEvent(QEvent* event) {
    UtilityDialogForm::changeEvent(event);
    // The logic is told every time the window becomes active again, for example when the New
    // folder dialog closes.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) logic_.activated();
}

void FolderChooserForm::createFolder() {
    // The NewFolderForm works on the same logic object. The QPointer makes the later delete do
    // nothing if the form is already gone.
    QPointer<NewFolderForm> form = new NewFolderForm(context(), logic_, this);
    // A folder made is highlighted by the logic, which activates the chooser.
    form->exec();
    delete form;
}

FolderChooser folderChooserOver(DialogContext& context, const MountTable& mounts, MountMonitor& monitor,
                                QWidget* parent) {
    // The lambda holds context, mounts and monitor by reference, so they must outlive every use of
    // the returned chooser. The home path is read again on each call.
    return [&context, &mounts, &monitor, parent](const std::string& purpose, const std::string& startFolder) {
        FolderChooserServices services {context.files, mounts, monitor, QDir::homePath().toStdString()};
        return FolderChooserForm::choose(context, services, parent, purpose, startFolder);
    };
}

}  // namespace orvo
