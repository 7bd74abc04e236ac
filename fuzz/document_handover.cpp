// The "document" topic as a second start's bus message hands it a text: the
// input is NUL-separated texts, executed in order.
// - A document handed over has an absolute main file, and neither name
//   holds a line break.
// - What was handed over makes the same text again, and that text gives
//   the same document back.
// - Every execute raises the window once, whatever it holds.
#include <string>
#include <vector>

#include "actions/document_handover.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    using fuzz::check;
    std::vector<std::string_view> texts = fuzz::splitParts(fuzz::asText(data, size), 16);
    std::vector<HandedDocument> opened;
    int raised = 0;
    DocumentHandoverTopic topic({[&](const HandedDocument& d) { opened.push_back(d); }, [&] { ++raised; },
                                 [] { return std::string("/docs/paper.tex"); }});
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::size_t before = opened.size();
        topic.execute(std::string(texts[i]));
        check(raised == int(i + 1), "each execute raises once");
        check(opened.size() <= before + 1, "at most one document per execute");
        if (opened.size() == before) continue;
        const HandedDocument& document = opened.back();
        check(!document.mainFile.empty() && document.mainFile.front() == '/', "the main file is absolute");
        for (const std::string* name : {&document.mainFile, &document.currentFile}) {
            check(name->find_first_of("\r\n") == std::string::npos, "a name is one line", *name);
        }
        std::optional<std::string> again = handoverText(document);
        check(again.has_value(), "a document handed over can be handed over again");
        check(handedDocumentOf(*again) == document, "its text gives it back", *again);
    }
    return 0;
}
