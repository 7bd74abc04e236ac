/*
 * Encodes a document as a text of one or two lines and decodes it again. The running side's topic
 * raises the window, opens any decoded document and answers requests for its main file. The
 * starting side opens the topic, executes the text, requests the main file, closes, and compares
 * the answer with what it handed over.
 */
#include "actions/document_handover.h"

namespace orvo {
namespace {

bool holdsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Cuts the first line off `text` and strips one trailing carriage return, so both "\n" and "\r\n"
// endings work; with no newline the whole rest is the line and `text` becomes empty.
std::string_view nextLine(std::string_view& text) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::optional<std::string> handoverText(const HandedDocument& document) {
    // A line break in either name would split it into extra lines and change the decoded document.
    if (holdsLineBreak(document.mainFile) || holdsLineBreak(document.currentFile)) return std::nullopt;
    if (document.currentFile.empty()) return document.mainFile;
    return document.mainFile + "\n" + document.currentFile;
}

std::optional<HandedDocument> handedDocumentOf(std::string_view text) {
    HandedDocument document;
    document.mainFile = nextLine(text);
    document.currentFile = nextLine(text);
    // A name with a lone carriage return was never sent by a second start.
    if (document.mainFile.empty() || document.mainFile.front() != '/' || holdsLineBreak(document.mainFile))
        return std::nullopt;
    // A bad current file does not spoil the handover: the main file is still taken alone.
    if (document.currentFile.empty() || document.currentFile.front() != '/' || holdsLineBreak(document.currentFile))
        document.currentFile.clear();
    return document;
}

void DocumentHandoverTopic::execute(const std::string& text) {
    // The window is raised for every text, even one that decodes to nothing.
    if (actions_.raise) actions_.raise();
    if (std::optional<HandedDocument> document = handedDocumentOf(text); document && actions_.open)
        actions_.open(*document);
}

std::optional<std::string> DocumentHandoverTopic::request(const std::string& item) {
    if (item != kHandedMainFileItem || !actions_.mainFile) return std::nullopt;
    return actions_.mainFile();
}

bool handOverDocument(DdeClient& client, const std::string& service, const std::optional<HandedDocument>& document) {
    // No document sends an empty text, which only raises; a document whose names hold line breaks
    // is not sent at all.
    std::optional<std::string> text = document ? handoverText(*document) : std::string();
    if (!text || !client.open(service, kDocumentTopic)) return false;
    client.execute(*text);
    // The request is answered after the execute has been handled: the
    // answer is the running workbench's main file from then on.
    std::optional<std::string> mainFile = client.request(kHandedMainFileItem);
    client.close();
    // Without a document any answer counts; with one, the answer must equal the handed main file,
    // so a workbench that kept its old file yields false.
    return mainFile && (!document || *mainFile == document->mainFile);
}

}  // namespace orvo
