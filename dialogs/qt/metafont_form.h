#pragma once
// "Metafont" (TForm11) on the source-tool window: Run Metafont, Show log
// file, Extract EPS, View EPS and Edit.
#include "dialogs/metafont_dialog.h"
#include "dialogs/qt/source_tool_form.h"

namespace orvo {

class MetafontForm : public SourceToolForm {
    Q_OBJECT
public:
    // `showConsole`: the main window's show-console action.
    MetafontForm(DialogContext& context, std::function<void()> showConsole, QWidget* parent);
    MetafontDialog& logic() { return logic_; }

private:
    MetafontDialog logic_;
};

}  // namespace orvo
