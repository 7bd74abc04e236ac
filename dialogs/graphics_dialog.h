#pragma once
// "Graphics conversion" (TForm20): converts pictures with the graphics
// converter (ImageMagick's convert), one input file with one command, or
// several with an output type through a batch script; describes a picture
// with identify in the console and shows pictures with their type's viewer.
// Nothing is kept: the fields are empty at every opening.
#include <functional>
#include <string>
#include <vector>

#include "dialogs/dialog_context.h"
#include "dialogs/graphics_types.h"
#include "platform/user_interaction.h"

namespace orvo {

inline constexpr int kGraphicsDialogNumber = 20;

// The dialog's messages (its UI-string lines 375 to 381), in order.
enum class GraphicsText { AllFiles, InputTitle, OutputTitle, NoViewer, Overwrite, InputMissing, ChooseFiles };

// What the dialog shows; the Qt form implements it and reads the rest from
// the dialog.
class GraphicsView {
public:
    virtual ~GraphicsView() = default;
    // The type lists anew.
    virtual void showTypes() = 0;
    // The fields and the selected types.
    virtual void showState() = 0;
};

class GraphicsDialog {
public:
    // `showConsole`: the main window's show-console action.
    GraphicsDialog(DialogContext& context, GraphicsView& view, std::function<void()> showConsole);

    // Creation: the messages, the type list, "Always show console screen"
    // as it is now (identify switches it on until the dialog closes).
    void open();
    // The dialog closes: "Always show console screen" as it was.
    void closed();

    void setInputType(std::size_t index);
    void setOutputType(std::size_t index);
    void setOptions(const std::string& options) { options_ = options; }

    void chooseInput();
    void chooseOutput();
    void identifyInput();
    void identifyOutput();
    void convert();
    // Convert's right button: the console window without a job.
    void showConsole();
    void displayInput();
    void displayOutput();
    void showManualPage();

    const std::vector<GraphicsType>& types() const { return types_; }
    std::size_t inputType() const { return inputType_; }
    std::size_t outputType() const { return outputType_; }
    const std::string& input() const { return input_; }
    const std::string& output() const { return output_; }
    const std::string& options() const { return options_; }
    std::string text(GraphicsText which) const;

private:
    bool batch() const;
    void convertBatch();
    void convertSingle();
    void identify(const std::string& path);
    void display(const std::string& path, std::size_t type);
    // A Yes to overwriting `path`; `buttons` decides whether Abort is offered.
    MessageAnswer askOverwrite(const std::string& path, MessageButtons buttons);
    void inform(GraphicsText which);

    DialogContext& context_;
    GraphicsView& view_;
    std::function<void()> showConsole_;
    std::vector<std::string> messages_;
    std::vector<GraphicsType> types_;
    std::size_t inputType_ = 0;
    std::size_t outputType_ = 0;
    std::string input_;
    std::string output_;
    std::string options_;
    bool savedAlwaysShowConsole_ = false;
};

}  // namespace orvo
