// The "inverse" topic as a previewer's helper hands it a text: the input is
// NUL-separated texts, executed in order.
// - A place opened has an absolute one-line file and a line from 1.
// - Its text gives the same place back.
// - At most one place per execute.
#include <string>
#include <vector>

#include "editor/inverse_search.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    using fuzz::check;
    std::vector<SourceLine> opened;
    InverseSearchTopic topic([&](const SourceLine& place) { opened.push_back(place); });
    for (std::string_view text : fuzz::splitParts(fuzz::asText(data, size), 16)) {
        std::size_t before = opened.size();
        topic.execute(std::string(text));
        check(opened.size() <= before + 1, "at most one place per execute");
        if (opened.size() == before) continue;
        const SourceLine& place = opened.back();
        check(!place.file.empty() && place.file.front() == '/', "the file is absolute", place.file);
        check(place.file.find_first_of("\r\n") == std::string::npos, "the file is one line", place.file);
        check(place.line >= 1, "the line counts from 1");
        std::optional<std::string> again = inverseSearchText(place);
        check(again.has_value(), "a place opened has a text");
        check(sourceLineOf(*again) == place, "its text gives it back", *again);
    }
    return 0;
}
