/*
 * Answers the desktop queries from three public fields a test may set or change; each call returns
 * the field's value at that moment.
 */
#pragma once
#include <string>

#include "platform/desktop.h"

namespace orvo {

class FakeDesktop : public Desktop {
public:
    ScreenSize screen {1600, 1200};
    std::string interfaceFont = "DejaVu Sans";
    std::string fixedPitchFont = "DejaVu Sans Mono";

    ScreenSize screenSize() const override { return screen; }
    std::string interfaceFontFamily() const override { return interfaceFont; }
    std::string fixedPitchFontFamily() const override { return fixedPitchFont; }
};

}  // namespace orvo
