/*
 * Builds a fixed-width tool window from a painted picture above a sunken one-line label and shows
 * it in two ways. At start-up it is centred on the primary screen and kept on top; later it shows
 * the texts of the interface language at the spot the caller's callback chooses. Both ways first
 * size the window to its contents, because placing it needs the final size. Both then paint it at
 * once through paintNow, because the work that follows would otherwise keep the event loop from
 * drawing it.
 */
#include "setup/qt/splash_window.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "core/qt/qt_text_target.h"
#include "setup/qt/orvo_mark.h"

namespace orvo {
namespace {

constexpr int kWidth = 360;
constexpr int kPictureHeight = 200;

// The picture, filling the window above the bottom line.
class SplashPicture : public QWidget {
public:
    explicit SplashPicture(QWidget* parent) : QWidget(parent) { setMinimumHeight(kPictureHeight); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintOrvoPicture(painter, rect());
        QFont font = painter.font();
        // The name's height follows the widget: at the minimum height of 200 pixels it is 200 / 6
        // = 33 pixels.
        font.setPixelSize(height() / 6);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // Inset 12 pixels from the right and 8 from the bottom, so the name sits in the lower
        // right of the picture.
        painter.drawText(rect().adjusted(0, 0, -12, -8), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Orvo"));
    }
};

}  // namespace

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("Tfsplash"));
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setWindowTitle(QStringLiteral("Orvo 5.0 for Linux"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* picture = new SplashPicture(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAccessibleName(QStringLiteral("Orvo"));
    // Stretch 1 gives any extra height to the picture and none to the label.
    layout->addWidget(picture, 1);
    bottomLine_ = new QLabel(QStringLiteral("Gathering some essential information. Please wait..."), this);
    bottomLine_->setObjectName(QStringLiteral("Label2"));
    bottomLine_->setContentsMargins(8, 4, 8, 4);
    bottomLine_->setFrameShape(QFrame::Panel);
    bottomLine_->setFrameShadow(QFrame::Sunken);
    layout->addWidget(bottomLine_);
    setFixedWidth(kWidth);
}

void SplashWindow::showAtStartup() {
    // No UI-string file is read yet: the texts as designed.
    setWindowTitle(QStringLiteral("Welcome to Orvo..."));
    // No main window yet that it could float above.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    paintNow();
}

void SplashWindow::showWaitNotice(const std::vector<std::string>& uiStrings, const std::string& charsetName,
                                  const std::function<DialogGeometry(int width, int height)>& place) {
    applyCurrentTexts(this, uiStrings, charsetName);
    adjustSize();
    // The callback receives the size left by adjustSize; only the x and y of its answer are used.
    const DialogGeometry at = place(width(), height());
    move(at.x, at.y);
    paintNow();
}

void SplashWindow::paintNow() {
    show();
    raise();
    // Drawn now: the work it announces keeps the event loop away.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace orvo
