/*
 * Screen size and system font families read through Qt for the workbench's Desktop interface.
 */
#pragma once
#include "platform/desktop.h"

namespace orvo {

class QtDesktop : public Desktop {
public:
    ScreenSize screenSize() const override;
    std::string interfaceFontFamily() const override;
    std::string fixedPitchFontFamily() const override;
};

}  // namespace orvo
