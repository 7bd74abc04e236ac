/*
 * Binds the main window's screen options controls to the ScreenOptionsView interface. The
 * constructor finds the controls by object name, so the window must have built them before this
 * group is made. It turns the speedbar radio's toggles and the layout list's activations into the
 * two callbacks. screenChoice reads the controls back. showScreenChoice writes a choice and the
 * layout names into them with signals blocked, so showing a choice does not come back as a user's
 * choice.
 */
#include "shell/qt/screen_options_group.h"

#include "platform/qt/native_window_handle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QWidget>

namespace orvo {

ScreenOptionsGroup::ScreenOptionsGroup(QWidget* mainWindow)
    : QObject(mainWindow),
      window_(mainWindow),
      stayOnTop_(mainWindow->findChild<QAbstractButton*>("CheckBox4")),
      fullMenu_(mainWindow->findChild<QAbstractButton*>("RadioButton1")),
      speedbar_(mainWindow->findChild<QAbstractButton*>("RadioButton2")),
      layouts_(mainWindow->findChild<QComboBox*>("ComboBox3")),
      text_(mainWindow->findChild<QAbstractButton*>("RadioButton3")),
      icons_(mainWindow->findChild<QAbstractButton*>("RadioButton4")) {
    setObjectName("ScreenOptionsGroup");
    // toggled fires on both tick and untick, so checking Full menu in the same radio group reports
    // false here.
    connect(speedbar_, &QAbstractButton::toggled, this, [this](bool ticked) {
        if (onSpeedbarTicked) onSpeedbarTicked(ticked);
    });
    connect(layouts_, &QComboBox::activated, this, [this](int layout) {
        if (onLayoutChosen) onLayoutChosen(layout);
    });
}

ScreenChoice ScreenOptionsGroup::screenChoice() const {
    // currentIndex is -1 on an empty list; the max reports layout 0 then.
    return {stayOnTop_->isChecked(), speedbar_->isChecked(), std::max(0, layouts_->currentIndex()),
            icons_->isChecked()};
}

void ScreenOptionsGroup::showScreenChoice(const ScreenChoice& choice, const std::vector<std::string>& layouts) {
    // Shown, not chosen: the logic hears of no change.
    QSignalBlocker quietSpeedbar(speedbar_);
    QSignalBlocker quietLayouts(layouts_);
    (choice.speedbar ? speedbar_ : fullMenu_)->setChecked(true);
    layouts_->clear();
    for (const std::string& name : layouts) layouts_->addItem(QString::fromStdString(name).trimmed());
    // An index past the new list falls back to the first entry: with ten names, layout 12 selects
    // entry 0.
    layouts_->setCurrentIndex(layouts_->count() > choice.layout ? choice.layout : 0);
    (choice.icons ? icons_ : text_)->setChecked(true);
    // The layout choices show only with the speedbar.
    for (QWidget* speedbarOnly : {static_cast<QWidget*>(layouts_), static_cast<QWidget*>(text_),
                                  static_cast<QWidget*>(icons_)})
        speedbarOnly->setVisible(choice.speedbar);
    // The caption is looked up on each call and simply skipped if the window has none.
    if (QWidget* caption = window_->findChild<QWidget*>("Label13")) caption->setVisible(choice.speedbar);
}

std::uint64_t ScreenOptionsGroup::mainWindowHandle() const { return x11WindowHandle(window_); }

}  // namespace orvo
