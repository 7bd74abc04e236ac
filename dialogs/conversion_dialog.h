#pragma once
// "Conversion tools" (TForm8): one of the CONVERT scripts run on an input
// file, writing an output file. Nothing is kept: the fields start empty at
// every opening. The script runs in the input's folder, where the
// environment files are written as the input is chosen.
#include <functional>
#include <string>
#include <vector>

#include "dialogs/conversion_scripts.h"
#include "dialogs/dialog_context.h"
#include "jobs/job_command.h"

namespace orvo {

// The dialog's number: its `Screens` keys and the window a job came from.
inline constexpr int kConversionDialogNumber = 8;

// What the dialog's logic shows; the Qt form implements it.
class ConversionView {
public:
    virtual ~ConversionView() = default;
    // The list anew, its first entry selected.
    virtual void showConversions(const std::vector<std::string>& descriptions) = 0;
    virtual void showInput(const std::string& path) = 0;
    virtual void showOutput(const std::string& path) = 0;
    virtual void closeWindow() = 0;
};

// The output as the script receives it: the output's name alone when it is
// to go into the input's folder (the script runs there), else its full path.
std::string conversionOutputArgument(const std::string& input, const std::string& output);

// The script call: the script, the input's name and the output argument,
// each one word, whatever the names hold. `noRedir` keeps the job out of
// the console window.
JobCommand conversionCommand(const std::string& script, const std::string& input, const std::string& output,
                             bool noRedir);

class ConversionDialog {
public:
    // `showConsole`: the main window's show-console action.
    ConversionDialog(DialogContext& context, ConversionView& view, std::function<void()> showConsole);

    // Each opening: the list from the scripts there now, the fields empty.
    void open();
    void select(int index);
    void chooseInput();
    void chooseOutput();
    // Runs the selected conversion; nothing happens while a field is empty.
    void convert();
    // The console window, without a job.
    void showConsole();
    void editInput();
    void editOutput();
    // "OK": the environment files go from the input's folder, the main
    // folder is current again and has them; the window closes.
    void ok();
    // Closed by its close box: the same tidying as OK.
    void closed();

    const std::vector<ConversionScript>& conversions() const { return conversions_; }
    int selected() const { return selected_; }
    const std::string& input() const { return input_; }
    const std::string& output() const { return output_; }

private:
    // Entry `entry` of the dialog's own UI-string lines, or `fallback`.
    std::string message(std::size_t entry, const char* fallback) const;
    void edit(const std::string& path);
    void leaveInputFolder();

    DialogContext& context_;
    ConversionView& view_;
    std::function<void()> showConsole_;
    std::vector<ConversionScript> conversions_;
    std::vector<std::string> messages_;
    int selected_ = 0;
    std::string input_;
    std::string output_;
    bool left_ = false;
};

}  // namespace orvo
