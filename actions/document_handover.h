#pragma once
// A second start of the workbench hands its document to the one already
// running, over the running one's "document" topic, and ends quietly. The
// text is the main file and, on a second line, the current file; an empty
// text only brings the running window to the front. A request for
// `kHandedMainFileItem` answers the running one's main file, so the second
// start learns that its document was taken.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dde.h"

namespace orvo {

inline constexpr const char* kDocumentTopic = "document";
inline constexpr const char* kHandedMainFileItem = "MainFile";

struct HandedDocument {
    std::string mainFile;     // absolute
    std::string currentFile;  // absolute, or empty

    bool operator==(const HandedDocument&) const = default;
};

// The text for `document`; nothing when a name holds a line break and so
// cannot travel as a line of its own.
std::optional<std::string> handoverText(const HandedDocument& document);
// The document a text hands over; nothing for a text that only raises the
// window (empty, or no absolute main file).
std::optional<HandedDocument> handedDocumentOf(std::string_view text);

class DocumentHandoverTopic : public DdeTopic {
public:
    struct Actions {
        // Takes the document as the file dialog takes its choice.
        std::function<void(const HandedDocument&)> open;
        std::function<void()> raise;
        std::function<std::string()> mainFile;
    };
    explicit DocumentHandoverTopic(Actions actions) : actions_(std::move(actions)) {}

    void execute(const std::string& text) override;
    std::optional<std::string> request(const std::string& item) override;

private:
    Actions actions_;
};

// The second start's side: hands `document` (nothing: only raise) to the
// workbench running as `service`. True when the running one took it, or,
// without a document, answered at all.
bool handOverDocument(DdeClient& client, const std::string& service, const std::optional<HandedDocument>& document);

}  // namespace orvo
