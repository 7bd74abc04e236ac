/*
 * Turns the Preview and Print button hints into templates and fills them in. takeTemplates stores
 * a hint only when it holds "$s". refresh fills each stored template with the previewer text or
 * the printer name, after forOutputKind has swapped DVI for PDF when the format makes a PDF.
 * takeTemplates must run before refresh, which leaves a button alone while its template is empty,
 * and the follower runs after both buttons are set.
 */
#include "actions/action_hints.h"

#include "actions/actions_view.h"

#include <cctype>

#include "actions/output_commands.h"
#include "core/output_kind.h"
#include "core/one_value_template.h"
#include "core/workbench.h"

namespace orvo {

ActionHints::ActionHints(const Workbench& workbench, ActionsView& view) : workbench_(workbench), view_(view) {}

void ActionHints::takeTemplates() {
    auto take = [this](HintedButtons buttons, std::string& stored) {
        std::string hint = view_.hint(buttons);
        if (hint.find("$s") != std::string::npos) stored = hint;
    };
    take(HintedButtons::Preview, previewTemplate_);
    take(HintedButtons::Print, printTemplate_);
}

void ActionHints::refresh() {
    const Workbench& w = workbench_;
    const bool pdf = formatOutputKind(w.FormatName) == OutputKind::Pdf;
    if (!previewTemplate_.empty())
        view_.setHints(HintedButtons::Preview,
                       fillOneValueTemplate(forOutputKind(previewTemplate_, pdf), previewerFor(w).text));
    // A PDF goes to lpr, not through the printer driver.
    if (!printTemplate_.empty())
        view_.setHints(HintedButtons::Print,
                       fillOneValueTemplate(forOutputKind(printTemplate_, pdf), pdf ? kPdfPrinter : w.PrinterTXT));
    if (follower_) follower_();
}

std::string forOutputKind(std::string_view hint, bool pdf) {
    std::string text(hint);
    if (!pdf) return text;
    // Each match must be a whole word: a letter or digit right before or after it (xDVI, DVIPS)
    // leaves it alone. The search resumes three characters on, which is the length of both words,
    // so a replaced "PDF" is never matched again.
    for (std::size_t at = text.find("DVI"); at != std::string::npos; at = text.find("DVI", at + 3)) {
        auto letter = [&text](std::size_t i) { return std::isalnum(static_cast<unsigned char>(text[i])) != 0; };
        if ((at > 0 && letter(at - 1)) || (at + 3 < text.size() && letter(at + 3))) continue;
        text.replace(at, 3, "PDF");
    }
    return text;
}

}  // namespace orvo
