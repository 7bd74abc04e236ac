#pragma once
// "Metafont" (TForm11): runs Metafont on a source through the METAFONT
// script with the options typed, has the same script turn the last run's
// characters into EPS pictures, and shows the log, an EPS picture, the
// manual and the source in the editor.
#include <string>
#include <string_view>

#include "dialogs/source_tool_dialog.h"

namespace orvo {

inline constexpr int kMetafontDialogNumber = 11;

// The dialog's messages (UI-string lines 426 to 430), in order.
enum class MetafontText { MetafontFiles, AllFiles, SourceTitle, EpsTitle, EpsFiles };

// What follows the options so that Metafont reads the source: "; input "
// unless the options are short or their first "input" closes them (at their
// last or last but one character, blanks at either end not counted).
std::string metafontInputSuffix(std::string_view options);

class MetafontDialog : public SourceToolDialog {
public:
    MetafontDialog(DialogContext& context, SourceToolView& view, SourceToolServices services);

    // Nothing without a source.
    void run();
    // Only after a run: when the source's log is there.
    void extractEps();
    // The EPS picture the user picks beside the source.
    void viewEps();

    std::string runCommand() const;
    std::string extractEpsCommand() const;
    FileDialogRequest epsChooserRequest() const;
};

}  // namespace orvo
