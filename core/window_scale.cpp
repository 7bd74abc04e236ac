/*
 * Turns a window's `Screens` factor into pixel lengths and back, and scales font sizes by a
 * factor. Each function guards against factors or lengths that a damaged settings file may hold.
 */
#include "core/window_scale.h"

#include <algorithm>
#include <cmath>

namespace orvo {

// A NaN fails both comparisons and so is refused.
bool isUsableScreenFactor(double factor) { return factor > 0 && factor <= kMaxScreenFactor; }

double defaultScreenFactor(int designScreenLength, int screenLength) {
    // Example: designed at 1024 on a 768-pixel screen gives 1024 / 768 = 1.333.
    return screenLength > 0 ? double(designScreenLength) / screenLength : 1.0;
}

int scaledWindowLength(double factor, int designLength, int screenLength, int designScreenLength) {
    if (screenLength <= 0 || designScreenLength <= 0) return std::max(1, designLength);
    if (!std::isfinite(factor) || factor <= 0) factor = 1;
    // Clamped as a double: converting a value beyond int's range is undefined.
    double length = factor * designLength * screenLength / designScreenLength + 0.5;
    // Adding 0.5 before truncating rounds to the nearest pixel. Example: factor 1, design 400,
    // screen 1080, design screen 768 gives 562.5 + 0.5, so 563.
    return int(std::clamp(length, 1.0, double(screenLength)));
}

std::optional<double> windowSizeFactor(int length, int designLength, int screenLength, int designScreenLength) {
    if (length <= 0 || designLength <= 0 || screenLength <= 0 || designScreenLength <= 0) return std::nullopt;
    // The inverse of scaledWindowLength. Example: 563 on 1080 against 400 on 768 gives about
    // 1.0009.
    return (double(length) / screenLength) / (double(designLength) / designScreenLength);
}

int scaledFontSize(int size, double factor) {
    if (size <= 0) return size;
    if (!std::isfinite(factor) || factor <= 0) factor = 1;
    // Example: size 8 at factor 0.5 rounds to 4 and is raised to 6.
    return std::max(6, int(std::lround(size * factor)));
}

}  // namespace orvo
