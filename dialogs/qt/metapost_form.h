#pragma once
// "MetaPost" (TForm12) on the source-tool window: Run Metapost, Show log
// file, MP output files, Edit MP file, MP => full EPS and View EPS.
#include "dialogs/metapost_dialog.h"
#include "dialogs/qt/source_tool_form.h"

namespace orvo {

class MetapostForm : public SourceToolForm {
    Q_OBJECT
public:
    // `showConsole`: the main window's show-console action.
    MetapostForm(DialogContext& context, std::function<void()> showConsole, QWidget* parent);
    MetapostDialog& logic() { return logic_; }

private:
    MetapostDialog logic_;
};

}  // namespace orvo
