/*
 * Fills "$" placeholders in order, copying template text and values into a fresh string, so
 * inserted values are never searched.
 */
#include "core/one_value_template.h"

#include <algorithm>

namespace orvo {

std::string fillOneValueTemplate(std::string_view templateText, std::string_view value) {
    return fillValueTemplate(templateText, {value});
}

std::string fillValueTemplate(std::string_view templateText, std::initializer_list<std::string_view> values) {
    std::string result;
    std::size_t from = 0;
    for (std::string_view value : values) {
        std::size_t at = templateText.find('$', from);
        if (at == std::string_view::npos) break;
        result.append(templateText.substr(from, at - from));
        result.append(value);
        // Each placeholder spans two characters; the clamp keeps a trailing "$" from passing the
        // end, as in "cost $".
        from = std::min(at + 2, templateText.size());  // at the very end only the "$" goes
    }
    result.append(templateText.substr(from));
    return result;
}

}  // namespace orvo
