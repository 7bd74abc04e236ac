#pragma once
// What the support report and the About box share as windows: their frame
// steps as they open, become active and close, their texts from the
// UI-string file, and F1 for their help context.
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "setup/support_window_frame.h"

namespace orvo {

class SupportDialog : public QDialog {
    Q_OBJECT
public:
    void done(int result) override;

    std::function<void(int context)> onHelp;
    // The window became active for the first time.
    std::function<void()> onFirstActivation;

protected:
    // `resizable`: otherwise the window keeps the size it opens at.
    SupportDialog(SupportWindowContext context, DialogDesign design, int helpContext, bool resizable,
                  QWidget* parent);

    // The texts of the interface language in force; returns the window's messages.
    std::vector<std::string> applyTexts();
    // OK: the main window's style and layout back, then closed.
    void confirm();
    SupportWindowFrame& frame() { return frame_; }

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SupportWindowFrame frame_;
    int helpContext_;
    bool resizable_;
    bool shown_ = false;
    bool activated_ = false;
};

}  // namespace orvo
