#pragma once
// "MetaPost" (TForm12): runs MetaPost on a source through the METAPOST
// script with the options typed; the same script shows the run's numbered
// output files and makes one of them a complete EPS file with its fonts.
// Shows an EPS file, the log, the manual and the source in the editor.
#include <string>

#include "dialogs/source_tool_dialog.h"

namespace orvo {

inline constexpr int kMetapostDialogNumber = 12;

// The dialog's messages (UI-string lines 436 to 439), in order; the fourth
// is not used.
enum class MetapostText { MetapostFiles, AllFiles, SourceTitle };

class MetapostDialog : public SourceToolDialog {
public:
    MetapostDialog(DialogContext& context, SourceToolView& view, SourceToolServices services);

    // Both need a source.
    void run();
    void showOutputFiles();
    // The output file the user picks becomes a full EPS file.
    void makeFullEps();
    // The EPS file the user picks, shown from its folder.
    void viewEps();

    std::string runCommand() const;
    std::string outputFilesCommand() const;
    std::string fullEpsCommand(const std::string& outputFile) const;
    FileDialogRequest outputChooserRequest() const;
    FileDialogRequest epsChooserRequest() const;
};

}  // namespace orvo
