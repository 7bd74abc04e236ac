/*
 * Looks up a box text in the interface language and fills in its values. The enum value is used as
 * an index both into the "Boxes" message list of the UI-string lines and into the English table.
 * windowMessage picks the UI-string line or, lacking one, the English wording, and
 * fillValueTemplate then puts the values into its $s placeholders in order.
 */
#include "core/box_texts.h"

#include "core/one_value_template.h"
#include "core/ui_text_index.h"

namespace orvo {
namespace {

// Must keep BoxText's order; the array is sized by kCount, so one wording too many fails to
// compile.
constexpr const char* kEnglish[std::size_t(BoxText::kCount)] = {
    "Orvo couldn't write the INI file $s",
    "Orvo couldn't read the INI file $s: $s. Orvo starts with its default settings and leaves the file as it is.",
    "Orvo couldn't read the parameter file $s: $s. The document keeps the choices in force, and the file is left "
    "as it is.",
    "Orvo couldn't create the folder $s: $s.",
    "Orvo couldn't create the folder $s.",
    "Orvo couldn't write $s.",
    "Orvo couldn't write $s: $s",
    "Orvo couldn't read the list of graphics types $s. The converter will go by the files' extensions.",
    "There are no conversion scripts in $s",
    "Orvo couldn't write $s: $s. The report is still in the window.",
    "The file name",
    "holds a line break, which Orvo cannot keep in its settings. Rename the file and choose it again.",
    "a folder name cannot contain \"/\"",
    "a folder name cannot contain a line break",
    "\"$s\" names a folder that is always there",
    "Introduction",
};

}  // namespace

std::string boxText(const std::vector<std::string>& uiStrings, BoxText which,
                    std::initializer_list<std::string_view> values) {
    // The same number selects both the UI-string entry and its English fallback.
    const std::size_t entry = std::size_t(which);
    return fillValueTemplate(windowMessage("Boxes", uiStrings, entry, kEnglish[entry]), values);
}

}  // namespace orvo
