#pragma once
// One way to find a picture for the workbench's controls: the desktop's icon
// theme first, so Orvo looks like the rest of the desktop, then the picture
// Orvo ships, then Qt's own.
#include <QIcon>
#include <QStyle>

#include <array>

namespace orvo {

struct IconChoice {
    std::array<const char*, 2> themeNames;  // nullptr for none
    const char* shipped = nullptr;          // base name of a shipped SVG, or none
    QStyle::StandardPixmap lastResort = QStyle::SP_FileIcon;
};

QIcon themedIcon(const IconChoice& choice);

// The resource path of a shipped picture.
QString shippedIconPath(const char* name);

}  // namespace orvo
