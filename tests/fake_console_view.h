#pragma once
// A console window for logic tests: keeps what a real window would show and
// records the calls that matter in order.
#include <string>
#include <vector>

#include "jobs/console_view.h"

namespace orvo {

class FakeConsoleView : public ConsoleView {
public:
    std::vector<std::string> calls;
    bool shown = false;
    bool closeButton = false;
    bool jobRunning = false;
    bool inputFocused = false;
    int inputClears = 0;
    int outputChanges = 0;
    int modalEnds = 0;
    std::string font;
    // The list of messages as last shown: its entries' texts as the filters
    // let them through, its group buttons, and the selected entry.
    std::vector<std::string> logEntries;
    std::vector<std::string> logButtons;
    int selectedLogEntry = -1;
    ConsoleGeometry window {0, 0, 600, 400};
    // Called while runModal() "waits", as the user or the job would act.
    std::function<void()> duringModal;

    void showWindow() override {
        shown = true;
        calls.push_back("show");
    }
    void runModal(const std::function<void()>& onShown) override {
        shown = true;
        calls.push_back("runModal");
        onShown();
        if (duringModal) duringModal();
        calls.push_back("modal returned");
    }
    void endModal() override { ++modalEnds; }
    void hideWindow() override {
        shown = false;
        calls.push_back("hide");
    }
    bool isShown() const override { return shown; }
    void setCloseButtonVisible(bool visible) override { closeButton = visible; }
    void setJobRunning(bool running) override { jobRunning = running; }
    // Every run the title was given, in order ("" for the title alone).
    std::vector<std::string> runNotes;
    void setRunNote(const std::string& note) override { runNotes.push_back(note); }
    void focusInput() override { inputFocused = true; }
    void clearInput() override { ++inputClears; }
    void outputChanged() override { ++outputChanges; }
    void setOutputFont(const std::string& family, int pointSize) override {
        font = family + " " + std::to_string(pointSize);
    }
    ConsoleGeometry geometry() const override { return window; }
    void moveTo(int x, int y) override {
        window.x = x;
        window.y = y;
    }
    void resizeTo(int width, int height) override {
        window.width = width;
        window.height = height;
    }
    void showLogMessages(const LogMessageList& list, const LogListTexts& texts) override {
        calls.push_back("showLogMessages");
        logEntries.clear();
        for (int index : list.shownEntries()) logEntries.push_back(list.entries()[std::size_t(index)].text);
        logButtons.clear();
        for (int group = 0; group < kLogGroupCount; ++group)
            logButtons.push_back(logGroupButtonText(texts, LogGroup(group), list.count(LogGroup(group))));
        selectedLogEntry = -1;
    }
    void showLogPage() override { calls.push_back("showLogPage"); }
    void selectLogEntry(int index) override {
        calls.push_back("selectLogEntry " + std::to_string(index));
        selectedLogEntry = index;
    }
};

}  // namespace orvo
