/*
 * Builds the main window's tray icon and its five-entry context menu, and turns their use into
 * callbacks. Each menu entry and a double click call onCommand with their TrayCommand, and a plain
 * click pops the same menu up at the pointer. offerSetting enables or disables the window's
 * CheckBox7 and swaps its tool tip between the designed one and the no-tray text. An event filter
 * on the main window calls onWindowStateChanged on every window state change.
 */
#include "shell/qt/tray_icon.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include "actions/qt/action_icon_images.h"

namespace orvo {
namespace {

struct Entry {
    const char* name;
    const char* caption;
    TrayCommand command;
};

// The menu's entries are added in this table's order.
constexpr Entry kEntries[] = {
    {"Show1", "Show", TrayCommand::Show},    {"Hide1", "Hide", TrayCommand::Hide},
    {"Help2", "Help", TrayCommand::Help},    {"Debug2", "Debug", TrayCommand::Debug},
    {"Quit1", "Quit", TrayCommand::Quit},
};

// The setting's own hint, kept while the hint says there is no tray.
constexpr char kDesignedHint[] = "orvoDesignedHint";

}  // namespace

TrayIcon::TrayIcon(QWidget* mainWindow)
    : QObject(mainWindow), window_(mainWindow), icon_(new QSystemTrayIcon(mainWindow)), menu_(new QMenu(mainWindow)) {
    setObjectName("TrayIconView");
    icon_->setObjectName("TrayIcon1");
    icon_->setToolTip("Orvo for Linux");
    icon_->setIcon(actionIconImage(ActionIcon::Compile));
    menu_->setObjectName("PopupMenuTray");
    for (const Entry& entry : kEntries) {
        QAction* action = menu_->addAction(entry.caption);
        action->setObjectName(entry.name);
        TrayCommand command = entry.command;
        // The command is copied into the lambda, so each action reports its own entry; while
        // onCommand is unset a trigger does nothing.
        connect(action, &QAction::triggered, this, [this, command] {
            if (onCommand) onCommand(command);
        });
    }
    // Never shown by itself: the text that "Show on tasktray" shows without a
    // tray, translated with the window's other texts.
    noTray_ = new QAction("Unavailable: this desktop has no system tray", mainWindow);
    noTray_->setObjectName("NoTray1");
    icon_->setContextMenu(menu_);
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick) {
            if (onCommand) onCommand(TrayCommand::Show);
        } else if (reason == QSystemTrayIcon::Trigger) {
            menu_->popup(QCursor::pos());
        }
    });
    mainWindow->installEventFilter(this);
}

bool TrayIcon::hostAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TrayIcon::setIconShown(bool shown) { icon_->setVisible(shown); }

void TrayIcon::offerSetting(bool available) {
    auto* setting = window_->findChild<QAbstractButton*>("CheckBox7");
    if (!setting) return;
    // The designed tool tip is stored only on the first call, so a later call with available set
    // can put it back after the no-tray text replaced it.
    if (!setting->property(kDesignedHint).isValid()) setting->setProperty(kDesignedHint, setting->toolTip());
    setting->setEnabled(available);
    setting->setToolTip(available ? setting->property(kDesignedHint).toString()
                                  : noTray_->text());
}

void TrayIcon::showMainWindow() {
    // Only the minimised flag is cleared, so a maximised or full-screen state survives the
    // restore.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TrayIcon::minimiseMainWindow() { window_->showMinimized(); }

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowStateChange && onWindowStateChanged)
        onWindowStateChanged();
    // The filter only watches: returning the base result lets the event go on to the window.
    return QObject::eventFilter(watched, event);
}

}  // namespace orvo
