#pragma once
// The console's page "Errors and warnings": a checkable, counted button per
// group that filters the list, and the list of the compile's messages (kind
// icon, file name, line, message; the full path as tooltip). Double click
// or Enter on an entry opens it.
#include <QWidget>
#include <array>
#include <functional>

#include "jobs/log_list_texts.h"
#include "jobs/log_message_list.h"

class QToolButton;
class QTreeWidget;

namespace orvo {

class LogMessagesPage : public QWidget {
    Q_OBJECT
public:
    explicit LogMessagesPage(QWidget* parent = nullptr);

    // The entries `list` lets through its filters, by their index in it.
    void showList(const LogMessageList& list, const LogListTexts& texts);
    // The entry becomes current and in sight; one not listed clears the choice.
    void selectEntry(int index);
    // What a screen reader calls the list.
    void setListName(const QString& name);

    std::function<void(int index)> onOpen;
    std::function<void(int index)> onSelected;
    std::function<void(LogGroup group, bool shown)> onFilter;

private:
    std::array<QToolButton*, kLogGroupCount> filters_ {};
    QTreeWidget* list_ = nullptr;
};

}  // namespace orvo
