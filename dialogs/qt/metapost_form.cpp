/*
 * Sets up the MetaPost window on the shared source-tool form, the same way as the Metafont window.
 * The design size and texts go to SourceToolForm, and logic_ gets the show-console action and the
 * message texts. build wires Run Metapost to logic_.run and adds four buttons; Edit MP file is the
 * one that carries 435 rather than -1 in its second value.
 */
#include "dialogs/qt/metapost_form.h"

namespace orvo {
namespace {

// The window as designed on the 800 x 600 design screen.
constexpr DialogDesign kMetapostDesign {kMetapostDialogNumber, 435, 211};

constexpr SourceToolFormTexts kMetapostTexts {
    431, 439, 436, "MetaPost", "&MP file", "&Run Metapost", "Choose MP file", "Show manual page of MPOST.EXE",
    "Run Metapost file", "Show the log file of the MetaPost run", "Quit Metapost"};

}  // namespace

MetapostForm::MetapostForm(DialogContext& context, std::function<void()> showConsole, QWidget* parent)
    : SourceToolForm(context, kMetapostDesign, kMetapostTexts, parent),
      logic_(context, *this, {std::move(showConsole), messageTexts()}) {
    build(logic_, [this] { logic_.run(); },
          {{"Button5", -1, "MP &output files", "Show MP output files", [this] { logic_.showOutputFiles(); }},
           {"Button4", 435, "&Edit MP file", "Edit the MetaPost file", [this] { logic_.editSource(); }},
           {"Button7", -1, "MP => &full EPS", "Convert MP file to full EPS file", [this] { logic_.makeFullEps(); }},
           {"Button6", -1, "&View EPS", "View EPS file", [this] { logic_.viewEps(); }}});
}

}  // namespace orvo
