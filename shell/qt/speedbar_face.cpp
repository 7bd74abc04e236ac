#include "shell/qt/speedbar_face.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

#include "actions/qt/action_control_filter.h"
#include "actions/qt/action_icon_images.h"
#include "shell/qt/speedbar_hint_popup.h"
#include "platform/qt/native_window_handle.h"

namespace orvo {
namespace {

constexpr char kHintProperty[] = "orvoHint";
constexpr int kIconSize = 16;
// The moving timer follows the mouse once per frame of a 60 Hz screen: often
// enough to look attached, seldom enough to leave the processor alone.
constexpr int kMovingTimerMs = 16;

struct ButtonNames {
    const char* horizontal;
    const char* vertical;
    const char* caption;
    const char* hint;
};

// In SpeedbarButton's order, with the designed texts.
constexpr ButtonNames kNames[] = {
    {"ToolButton2", "ToolButton3", "Main file", "Main TeX file"},
    {"ToolButton4", "ToolButton9", "Edit", "Edit main TeX file"},
    {"ToolButton6", "ToolButton13", "Compile", "Compile with format"},
    {"ToolButton8", "ToolButton14", "Preview", "Preview main TeX file"},
    {"ToolButton10", "ToolButton15", "Print", "Print main TeX file"},
    {"ToolButton5", "ToolButton16", "Log file", "Show Log file"},
    {"ToolButton1", "ToolButton17", "Utilities", "Choose a utility to run"},
    {"ToolButton7", "ToolButton18", "Spell-check", "Check spelling"},
    {"ToolButton11", "ToolButton19", "Menu", "Back to the full window"},
    {"ToolButton12", "ToolButton20", "Quit", "Quit Orvo"},
};

// The speedbar's buttons come in the order of the action pictures.
QIcon iconOf(SpeedbarButton button) { return actionIconImage(static_cast<ActionIcon>(static_cast<int>(button))); }

ScreenRect screenRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }
QRect qRect(const ScreenRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}  // namespace

SpeedbarFace::SpeedbarFace(QMainWindow* window, TaskBar& taskBar) : QWidget(window), window_(window), taskBar_(taskBar) {
    setObjectName("SpeedbarFace");
    filter_ = new ActionControlFilter(this, [this](QWidget* control, ButtonRole role, MenuAnchor at) {
        for (const Bar& bar : bars_) {
            if (control == bar.picture) {
                if (role == ButtonRole::Action) {
                    if (onPictureMenu) onPictureMenu();
                    openHelpMenu();
                }
                if (role == ButtonRole::Alternative && onPictureMove) onPictureMove(at.x, at.y);
                return;
            }
            auto found = std::find(bar.buttons.begin(), bar.buttons.end(), control);
            if (found != bar.buttons.end() && onButton)
                return onButton(kSpeedbarButtons[std::size_t(found - bar.buttons.begin())], role, at);
        }
    });
    buildBar(0, false);
    buildBar(1, true);

    hintWindow_ = new SpeedbarHintPopup(this);
    movingTimer_.setInterval(kMovingTimerMs);
    connect(&movingTimer_, &QTimer::timeout, this, [this] {
        QPoint mouse = QCursor::pos();
        if (onFollowMouse) onFollowMouse(mouse.x(), mouse.y());
    });
    window_->installEventFilter(this);
    hide();
    // Looked up now: once start-up has run, the desktop's theme lookups come
    // back empty here and only Qt's own pictures would be left.
    loadIcons();
}

void SpeedbarFace::buildBar(int index, bool vertical) {
    Bar& bar = bars_[std::size_t(index)];
    bar.bar = new QWidget(this);
    bar.bar->setObjectName(vertical ? "ToolBar2" : "ToolBar1");
    bar.bar->setAutoFillBackground(true);
    bar.bar->hide();
    auto makeButton = [this](QWidget* parent, const char* name, const QString& caption, const QString& hint) {
        auto* button = new QToolButton(parent);
        button->setObjectName(name);
        button->setText(caption);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setIconSize(QSize(kIconSize, kIconSize));
        filter_->addButton(button);
        button->installEventFilter(this);
        setHintOf(button, hint);
        return button;
    };
    for (std::size_t i = 0; i < kSpeedbarButtons.size(); ++i) {
        const ButtonNames& names = kNames[i];
        bar.buttons[i] = makeButton(bar.bar, vertical ? names.vertical : names.horizontal, names.caption, names.hint);
    }
    // The picture: the help menu and the handle to move the bar by. The
    // vertical one stands above its bar, the horizontal one ends it.
    bar.picture = makeButton(vertical ? static_cast<QWidget*>(this) : bar.bar, vertical ? "Image2" : "Image1", "Orvo",
                             "Click: help menu. Right-click: move the speedbar");
    bar.picture->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Above the vertical bar it stands on the frame's black: it keeps the bar's face.
    bar.picture->setAutoFillBackground(true);
    // The buttons of the picture's bar come first in the Tab order, as on screen.
    QWidget* previous = vertical ? bar.picture : bar.buttons.back();
    for (QToolButton* button : bar.buttons) {
        if (button != previous) setTabOrder(previous, button);
        previous = button;
    }
    if (!vertical) setTabOrder(bar.buttons.back(), bar.picture);
}

QToolButton* SpeedbarFace::button(SpeedbarButton which, bool vertical) const {
    return bars_[vertical ? 1 : 0].buttons[std::size_t(which)];
}

// The full window's own help menu, at the bar's bottom-right corner.
void SpeedbarFace::openHelpMenu() {
    auto* menu = window_->findChild<QMenu*>("PopupMenuHelp");
    if (menu) menu->exec(window_->frameGeometry().bottomRight());
}

void SpeedbarFace::setPicture(const QIcon& picture) {
    for (const Bar& bar : bars_) bar.picture->setIcon(picture);
}

void SpeedbarFace::setSpeedbarFont(const std::string& family, int pointSize) {
    QFont font = window_->font();
    if (pointSize > 0) {
        if (!family.empty()) font.setFamily(QString::fromStdString(family));
        font.setPointSize(pointSize);
    }
    for (const Bar& bar : bars_) bar.bar->setFont(font);
}

SpeedbarButtons SpeedbarFace::textButtons() const {
    // The captions of the language in force, which may be longer than the
    // designed 60 pixels allow; the twins may differ, the wider counts.
    const QFontMetrics metrics = bars_[0].buttons[0]->fontMetrics();
    SpeedbarButtons buttons;
    buttons.height = std::max(kTextButtonSize.height, metrics.height() + 6);
    for (std::size_t i = 0; i < buttons.widths.size(); ++i) {
        int caption = 0;
        for (const Bar& bar : bars_) caption = std::max(caption, metrics.horizontalAdvance(bar.buttons[i]->text()));
        buttons.widths[i] = std::max(kTextButtonSize.width, caption + 16);
    }
    return buttons;
}

ScreenRect SpeedbarFace::availableArea(int x, int y) const {
    QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screenRect(screen->availableGeometry()) : ScreenRect {};
}

void SpeedbarFace::loadIcons() {
    for (std::size_t i = 0; i < kSpeedbarButtons.size(); ++i) {
        QIcon icon = iconOf(kSpeedbarButtons[i]);
        for (const Bar& bar : bars_) bar.buttons[i]->setIcon(icon);
    }
}

void SpeedbarFace::showSpeedbar(const SpeedbarShape& shape) {
    icons_ = shape.icons;
    const Bar& shown = bars_[shape.vertical ? 1 : 0];
    const Bar& hidden = bars_[shape.vertical ? 0 : 1];
    hidden.bar->hide();
    // The bar holds its buttons and, horizontally, the picture after them.
    QRect barArea = qRect(shape.bar);
    QRect pictureArea = qRect(shape.picture);
    if (!shape.vertical) barArea = barArea.united(pictureArea);
    shown.bar->setGeometry(barArea);
    for (std::size_t i = 0; i < shown.buttons.size(); ++i) {
        QToolButton* button = shown.buttons[i];
        button->setToolButtonStyle(shape.icons ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
        button->setGeometry(qRect(shape.buttons[i]));
        showOwnHint(button);
    }
    bars_[1].picture->setVisible(shape.vertical);
    shown.picture->setGeometry(shape.vertical ? pictureArea : pictureArea.translated(-barArea.topLeft()));
    shown.picture->show();
    showOwnHint(shown.picture);
    shown.bar->show();
    setBorderless(true);
    window_->setFixedSize(shape.window.width, shape.window.height);
    setFixedSize(shape.window.width, shape.window.height);
    show();
}

void SpeedbarFace::hideSpeedbar() {
    for (const Bar& bar : bars_) bar.bar->hide();
    bars_[1].picture->hide();
    hintWindow_->tick();
    movingTimer_.stop();
    hide();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setBorderless(false);
}

void SpeedbarFace::setBorderless(bool borderless) {
    if (window_->windowFlags().testFlag(Qt::FramelessWindowHint) == borderless) return;
    bool wasVisible = window_->isVisible();
    window_->setWindowFlag(Qt::FramelessWindowHint, borderless);
    if (wasVisible) window_->show();
    // A new native window: the task bar's wish goes with it.
    if (!taskBarButtonShown_) showTaskBarButton(false);
}

std::string SpeedbarFace::buttonHint(SpeedbarButton which) const {
    return button(which, false)->property(kHintProperty).toString().toStdString();
}

void SpeedbarFace::setButtonHint(SpeedbarButton which, const std::string& hint) {
    for (bool vertical : {false, true}) setHintOf(button(which, vertical), QString::fromStdString(hint));
}

void SpeedbarFace::setPictureHint(const std::string& hint) {
    for (const Bar& bar : bars_) setHintOf(bar.picture, QString::fromStdString(hint));
}

void SpeedbarFace::setHintOf(QToolButton* control, const QString& hint) {
    control->setProperty(kHintProperty, hint);
    control->setAccessibleDescription(hint);
    showOwnHint(control);
}

void SpeedbarFace::showOwnHint(QToolButton* control) {
    settingTooltip_ = true;
    control->setToolTip(icons_ ? QString() : control->property(kHintProperty).toString());
    settingTooltip_ = false;
}

void SpeedbarFace::setMoving(bool moving) {
    for (const Bar& bar : bars_) {
        if (moving) bar.picture->setCursor(Qt::ClosedHandCursor);
        else bar.picture->unsetCursor();
    }
    if (moving) movingTimer_.start();
    else movingTimer_.stop();
}

void SpeedbarFace::showTaskBarButton(bool shown) {
    taskBarButtonShown_ = shown;
    taskBar_.setListed(x11WindowHandle(window_), shown);
}

void SpeedbarFace::showHint(QToolButton* control) {
    if (!icons_ || !isVisible()) return;
    QRect button(control->mapToGlobal(QPoint(0, 0)), control->size());
    ScreenRect at = screenRect(button);
    hintWindow_->showFor(control->property(kHintProperty).toString(), bars_[1].bar->isVisible(),
                         screenRect(window_->frameGeometry()), at, availableArea(at.x, at.y));
}

// Black around the bar: it shows as the bar's one-pixel frame.
void SpeedbarFace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

bool SpeedbarFace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        // A window shown again is a new mapping: the task bar hears of it again.
        if (event->type() == QEvent::Show && !taskBarButtonShown_)
            QTimer::singleShot(0, this, [this] { taskBar_.setListed(x11WindowHandle(window_), false); });
        return false;
    }
    auto* control = qobject_cast<QToolButton*>(watched);
    if (!control) return false;
    switch (event->type()) {
        case QEvent::Enter: showHint(control); break;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!control->rect().contains(mouse->position().toPoint())) hintWindow_->restartTimer();
            break;
        }
        case QEvent::ToolTipChange:
            // A new language's hint, written by the window's texts: it is the
            // stored one, shown as the look allows.
            if (!settingTooltip_) {
                QString hint = control->toolTip();
                for (const Bar& bar : bars_) {
                    auto at = std::find(bar.buttons.begin(), bar.buttons.end(), control);
                    if (at == bar.buttons.end()) continue;
                    setButtonHint(kSpeedbarButtons[std::size_t(at - bar.buttons.begin())], hint.toStdString());
                }
            }
            break;
        default: break;
    }
    return false;
}

}  // namespace orvo
