#pragma once
// What the console window's logic asks of its window. The Qt window
// implements it; tests use a recording fake.
#include <functional>
#include <string>

#include "jobs/log_list_texts.h"
#include "jobs/log_message_list.h"

namespace orvo {

struct ConsoleGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class ConsoleView {
public:
    virtual ~ConsoleView() = default;
    // Visible and in front, not modal.
    virtual void showWindow() = 0;
    // Shows the window modally, calls `shown` once it is up and returns when
    // endModal() or hideWindow() has been called.
    virtual void runModal(const std::function<void()>& shown) = 0;
    virtual void endModal() = 0;
    virtual void hideWindow() = 0;
    virtual bool isShown() const = 0;
    virtual void setCloseButtonVisible(bool visible) = 0;
    // While a job runs the window offers to stop it.
    virtual void setJobRunning(bool running) = 0;
    // The compile's run ("Run 2 of at most 5") after the window's title;
    // empty: the title alone.
    virtual void setRunNote(const std::string& note) = 0;
    virtual void focusInput() = 0;
    virtual void clearInput() = 0;
    // Lines were added, changed or cleared; the window catches up soon.
    virtual void outputChanged() = 0;
    virtual void setOutputFont(const std::string& family, int pointSize) = 0;
    virtual ConsoleGeometry geometry() const = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void resizeTo(int width, int height) = 0;

    // The list of a compile's errors, warnings and bad boxes, shown anew
    // whenever it was filled, filtered or cleared; `texts` label it in the
    // interface language.
    virtual void showLogMessages(const LogMessageList& list, const LogListTexts& texts) = 0;
    // Brings the list's page to the front.
    virtual void showLogPage() = 0;
    // Entry `index` of the list becomes the selected one, in sight.
    virtual void selectLogEntry(int index) = 0;
};

}  // namespace orvo
