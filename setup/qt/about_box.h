#pragma once
// The About box TAboutBox: the program's picture, name and date, where
// support requests go, and the way to the support report ("Debug").
#include <functional>

#include "setup/qt/support_dialog.h"

namespace orvo {

// Its help context (F1).
inline constexpr int kAboutHelpContext = 210;

class AboutBox : public SupportDialog {
    Q_OBJECT
public:
    AboutBox(SupportWindowContext context, QWidget* parent);

    // "Debug": the support report is wanted (the box closes first).
    std::function<void()> onDebug;
};

}  // namespace orvo
