/*
 * Works out where a dialog opens and what size factors it leaves behind when it closes. The design
 * overload looks up the dialog's factor pair, scales the design size to the real screen, and then
 * either centres the dialog or passes the scaled size to the size overload. The size overload
 * starts from the saved position of the main window or of the speedbar. Both overloads end in
 * keptOnScreen. storeSizeFactors runs the scaling backwards, turning a closing size into a factor
 * pair for the same slot.
 */
#include "core/dialog_placement.h"

#include <algorithm>

#include "core/config_defaults.h"
#include "core/window_scale.h"
#include "core/workbench.h"

namespace orvo {
namespace {

// Dialog numbers start at 1, and number n owns screenFactors[n-1]. The default number 0, and any
// number above kDialogCount, owns no slot.
bool ownsFactors(const DialogDesign& design) { return design.number >= 1 && design.number <= kDialogCount; }

// Moved up or left as far as needed to stay on the screen, never past its
// top-left corner.
DialogGeometry keptOnScreen(int x, int y, int width, int height, ScreenSize screen) {
    // Example: x=900, width 300, screen 1024 gives min(900, 724) = 724. A dialog wider than the
    // screen gets a negative limit, which max pins to 0, so the dialog overflows on the far side.
    return {std::max(0, std::min(x, screen.width - width)), std::max(0, std::min(y, screen.height - height)), width,
            height};
}

}  // namespace

DialogGeometry openingGeometry(const Workbench& w, const DialogDesign& design, ScreenSize screen) {
    // A dialog without a slot is scaled with a default-constructed ScreenFactor.
    const ScreenFactor factor = ownsFactors(design) ? w.screenFactors[std::size_t(design.number - 1)] : ScreenFactor {};
    int width = scaledWindowLength(factor.x, design.width, screen.width, defaults::DesignScreenWidth);
    int height = scaledWindowLength(factor.y, design.height, screen.height, defaults::DesignScreenHeight);
    // Example: screen 1024, width 300 gives x = 362. The result still goes through keptOnScreen,
    // so a dialog larger than the screen never gets a negative position.
    if (design.screenCentred)
        return keptOnScreen((screen.width - width) / 2, (screen.height - height) / 2, width, height, screen);
    return openingGeometry(w, width, height, screen);
}

DialogGeometry openingGeometry(const Workbench& w, int width, int height, ScreenSize screen) {
    // The speedbar keeps its own place; the dialog opens where the bar is.
    int x = w.Menubar ? w.XScreenPosSpeedbar : w.XScreenPos;
    // When w.Menubar is set, both coordinates come from the speedbar's saved place.
    int y = w.Menubar ? w.YScreenPosSpeedbar : w.YScreenPos;
    return keptOnScreen(x, y, width, height, screen);
}

void storeSizeFactors(Workbench& w, const DialogDesign& design, int width, int height, ScreenSize screen) {
    if (!ownsFactors(design)) return;
    auto x = windowSizeFactor(width, design.width, screen.width, defaults::DesignScreenWidth);
    auto y = windowSizeFactor(height, design.height, screen.height, defaults::DesignScreenHeight);
    // If either axis gives no factor, both old factors stay; the pair is only ever stored whole.
    if (!x || !y) return;
    w.screenFactors[std::size_t(design.number - 1)] = {*x, *y};
}

}  // namespace orvo
