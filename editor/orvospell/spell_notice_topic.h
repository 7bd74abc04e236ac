#pragma once
// The "forspell" topic the spell-checker offers: the workbench executes the
// path of the file in work there (its current file, else its main file),
// and the spell-checker switches to it.
#include <functional>
#include <string>

#include "platform/dde.h"

namespace orvo {

class SpellNoticeTopic : public DdeTopic {
public:
    explicit SpellNoticeTopic(std::function<void(const std::string&)> switchTo) : switchTo_(std::move(switchTo)) {}
    // The first line is the path, taken as it is; an empty one names nothing.
    void execute(const std::string& text) override;

private:
    std::function<void(const std::string&)> switchTo_;
};

}  // namespace orvo
