#pragma once
// Facts about the user's desktop that the workbench's logic needs.
#include <string>

namespace orvo {

struct ScreenSize {
    int width = 800;
    int height = 600;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual ScreenSize screenSize() const = 0;
    // The families the desktop uses for its own windows and for fixed-pitch
    // text: both installed, whatever the desktop.
    virtual std::string interfaceFontFamily() const = 0;
    virtual std::string fixedPitchFontFamily() const = 0;
};

}  // namespace orvo
