#pragma once
// The picture of each action of the main window and its speedbar, and of
// each chooser: names of the desktop's icon theme (freedesktop icon naming)
// and the picture Orvo ships for a desktop without such a theme. Nothing is
// looked up here; the Qt side loads the pictures.
#include <array>

namespace orvo {

// The first ten are the speedbar's buttons in the order they are shown:
// ActionIcon(n) is the picture of button n.
enum class ActionIcon {
    MainFile,
    Edit,
    Compile,
    Preview,
    Print,
    LogFile,
    Utilities,
    SpellCheck,
    Menu,
    Quit,
    Help,
    // The choices the choosers offer.
    Format,
    PrinterType,
    PrintDestination,
    Previewer,
    BibTeXEditor,
    SpellLanguage,
    Editor,
};

inline constexpr int kSpeedbarButtonCount = 10;

struct IconNames {
    // The first the theme has wins; nullptr for none.
    std::array<const char*, 2> theme;
    // The shipped picture's base name (an SVG of the same name).
    const char* shipped;
};

IconNames iconNamesOf(ActionIcon icon);

// The picture of a chooser's entries from the number its request carries;
// a number of no known chooser gets the plain document.
ActionIcon chooserIconOf(int chooserIcon);

}  // namespace orvo
