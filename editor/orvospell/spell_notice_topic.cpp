/*
 * Switches to the path on the first line of each non-empty notice.
 */
#include "editor/orvospell/spell_notice_topic.h"

#include "core/text.h"

namespace orvo {

void SpellNoticeTopic::execute(const std::string& text) {
    std::string file = firstLine(text);
    if (!file.empty()) switchTo_(file);
}

}  // namespace orvo
