#pragma once
// The splash window Tfsplash: the program's picture, its name and a line at
// the bottom. At program start it says "Welcome" while start-up runs; later
// it is the support report's "please wait" notice at the main window.
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "core/dialog_placement.h"

class QLabel;

namespace orvo {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Centred on the screen, painted before start-up goes on.
    void showAtStartup();
    // In the texts of the interface language, where `place` puts a window of
    // its size, painted at once.
    void showWaitNotice(const std::vector<std::string>& uiStrings, const std::string& charsetName,
                        const std::function<DialogGeometry(int width, int height)>& place);

private:
    void paintNow();

    QLabel* bottomLine_;
};

}  // namespace orvo
