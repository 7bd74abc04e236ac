/*
 * Tests the round trip between handoverText and handedDocumentOf, the decoder's rules for texts
 * that only raise, and whole handovers through a fake DDE client wired to a real
 * DocumentHandoverTopic.
 */
#include "actions/document_handover.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_dde.h"

namespace orvo {
namespace {

TEST(DocumentHandover, TheTextCarriesTheMainAndTheCurrentFileAsLines) {
    struct Case {
        const char* name;
        HandedDocument document;
        std::optional<std::string> text;
    };
    // Every text that can be built must decode back to the same document; blanks, quotes and shell
    // characters are carried without any escaping.
    const Case cases[] = {
        {"main file alone", {"/docs/paper.tex", ""}, "/docs/paper.tex"},
        {"with a current file", {"/docs/paper.tex", "/docs/ch 1.tex"}, "/docs/paper.tex\n/docs/ch 1.tex"},
        {"blanks, quotes and a command stay as they are", {"/a b$(touch X);'c/p.tex", ""},
         "/a b$(touch X);'c/p.tex"},
        {"a line break cannot travel", {"/docs/pa\nper.tex", ""}, std::nullopt},
        {"nor a carriage return in the current file", {"/docs/paper.tex", "/docs/x\r.tex"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(handoverText(c.document), c.text);
        if (c.text) {
            EXPECT_EQ(handedDocumentOf(*c.text), c.document);
        }
    }
}

TEST(DocumentHandover, ATextWithoutAnAbsoluteMainFileOnlyRaises) {
    struct Case {
        const char* text;
        std::optional<HandedDocument> document;
    };
    // Only the first two lines count, so a third line is dropped; a relative current file or one
    // with a lone carriage return is cleared, while the same faults in the main file make the
    // whole text only raise.
    const Case cases[] = {
        {"", std::nullopt},
        {"paper.tex", std::nullopt},
        {"\n/docs/ch1.tex", std::nullopt},
        {"/docs/paper.tex\r\n/docs/ch1.tex\r\nmore", HandedDocument {"/docs/paper.tex", "/docs/ch1.tex"}},
        {"/docs/paper.tex\nch1.tex", HandedDocument {"/docs/paper.tex", ""}},
        {"/docs/pa\rper.tex", std::nullopt},
        {"/docs/paper.tex\n/docs/c\rh1.tex", HandedDocument {"/docs/paper.tex", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(handedDocumentOf(c.text), c.document);
    }
}

class HandoverRig : public ::testing::Test {
protected:
    HandoverRig() {
        // Only the "orvo" service offers the document topic, so opening "other" fails.
        client.addServer("orvo", kDocumentTopic);
        // The fake runs the topic as the running workbench would, in order.
        client.onExecute = [this](const std::string& text) {
            topic.execute(text);
            // The reply is taken right after the execute, so the request sees the main file the
            // open action has just set.
            client.replies[kHandedMainFileItem] = topic.request(kHandedMainFileItem);
        };
    }

    std::string mainFile = "/old/thesis.tex";
    std::vector<HandedDocument> opened;
    int raised = 0;
    DocumentHandoverTopic topic {{[this](const HandedDocument& d) {
                                      opened.push_back(d);
                                      // "/refused.tex" is recorded as opened but not adopted, so
                                      // the workbench keeps its old main file.
                                      if (d.mainFile != "/refused.tex") mainFile = d.mainFile;
                                  },
                                  [this] { ++raised; }, [this] { return mainFile; }}};
    FakeDdeClient client;
};

TEST_F(HandoverRig, TheRunningWorkbenchTakesTheDocumentAndIsRaised) {
    EXPECT_TRUE(handOverDocument(client, "orvo", HandedDocument {"/docs/paper.tex", "/docs/ch1.tex"}));
    EXPECT_EQ(opened, (std::vector<HandedDocument> {{"/docs/paper.tex", "/docs/ch1.tex"}}));
    EXPECT_EQ(raised, 1);
    // The client's log shows the order of calls: open, execute, request, close.
    EXPECT_EQ(client.log, (std::vector<std::string> {"open orvo document", "execute /docs/paper.tex\n/docs/ch1.tex",
                                                     "request MainFile", "close"}));
}

TEST_F(HandoverRig, WithoutADocumentTheRunningWindowIsOnlyRaised) {
    EXPECT_TRUE(handOverDocument(client, "orvo", std::nullopt));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(raised, 1);
    // An empty text raises the window and leaves the main file as it was.
    EXPECT_EQ(mainFile, "/old/thesis.tex");
}

TEST_F(HandoverRig, AHandoverThatDidNotTakeIsReportedSoTheSecondStartCanSaySo) {
    EXPECT_FALSE(handOverDocument(client, "orvo", HandedDocument {"/refused.tex", ""})) << "kept its old file";
    EXPECT_FALSE(handOverDocument(client, "orvo", HandedDocument {"/docs/a\nb.tex", ""})) << "not sent";
    // Only the refused handover reached the open action; the name with a line break was never
    // sent.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(handOverDocument(client, "other", HandedDocument {"/docs/paper.tex", ""})) << "nobody answers";
    // With the replies and the execute handler gone, the request gets no answer, so the handover
    // fails although the service exists.
    client.replies.clear();
    client.onExecute = nullptr;
    EXPECT_FALSE(handOverDocument(client, "orvo", HandedDocument {"/docs/paper.tex", ""})) << "no answer";
}

TEST_F(HandoverRig, TheTopicAnswersOnlyItsOwnItem) {
    EXPECT_EQ(topic.request(kHandedMainFileItem), "/old/thesis.tex");
    // Items are compared exactly, so a lower-case name gets no answer.
    EXPECT_EQ(topic.request("mainfile"), std::nullopt);
    EXPECT_EQ(topic.request(""), std::nullopt);
}

}  // namespace
}  // namespace orvo
