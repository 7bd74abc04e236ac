/*
 * Sets up the Metafont window on the shared source-tool form. The design size and texts go to
 * SourceToolForm, and logic_ gets the show-console action and the form's message texts. build
 * wires Run Metafont to logic_.run and adds three buttons, each given as an object name, a
 * caption, a hint and the logic call it makes.
 */
#include "dialogs/qt/metafont_form.h"

namespace orvo {
namespace {

// The window as designed on the 800 x 600 design screen.
constexpr DialogDesign kMetafontDesign {kMetafontDialogNumber, 432, 208};

constexpr SourceToolFormTexts kMetafontTexts {
    421, 425, 426, "Metafont", "&MF file", "&Run Metafont", "Choose MF file", "Show manual page MF.EXE",
    "Run Metafont", "Show the logfile of the Metafont run", "Quit Metafont"};

}  // namespace

MetafontForm::MetafontForm(DialogContext& context, std::function<void()> showConsole, QWidget* parent)
    : SourceToolForm(context, kMetafontDesign, kMetafontTexts, parent),
      logic_(context, *this, {std::move(showConsole), messageTexts()}) {
    build(logic_, [this] { logic_.run(); },
          {{"Button5", -1, "E&xtract EPS", "Extract EPS file from logfile", [this] { logic_.extractEps(); }},
           {"Button6", -1, "&View EPS", "View EPS file", [this] { logic_.viewEps(); }},
           {"Button4", -1, "&Edit", "Edit the Metafont file", [this] { logic_.editSource(); }}});
}

}  // namespace orvo
