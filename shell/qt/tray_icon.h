#pragma once
// The tray icon "TrayIcon1" of the main window and its menu: a click or a
// right click opens the menu at the pointer, a double click shows the
// window. Its hint and its entries take their texts with the main window's,
// as its children. Minimising and restoring the window are reported too.
#include <QObject>

#include <functional>

#include "shell/tray_menu.h"

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace orvo {

class TrayIcon : public QObject, public TrayView {
    Q_OBJECT
public:
    explicit TrayIcon(QWidget* mainWindow);

    std::function<void(TrayCommand)> onCommand;
    std::function<void()> onWindowStateChanged;

    bool hostAvailable() const override;
    void setIconShown(bool shown) override;
    void offerSetting(bool available) override;
    void showMainWindow() override;
    void minimiseMainWindow() override;

    QMenu* menu() const { return menu_; }
    QSystemTrayIcon* icon() const { return icon_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QSystemTrayIcon* icon_;
    QMenu* menu_;
    QAction* noTray_;
};

}  // namespace orvo
