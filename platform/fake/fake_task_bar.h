/*
 * Logs each setListed call as a window and flag pair, in call order; defaulted equality lets tests
 * compare whole logs.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "platform/task_bar.h"

namespace orvo {

// Records every request in order.
class FakeTaskBar : public TaskBar {
public:
    struct Request {
        std::uint64_t window;
        bool listed;
        bool operator==(const Request&) const = default;
    };
    std::vector<Request> requests;

    void setListed(std::uint64_t window, bool listed) override { requests.push_back({window, listed}); }
};

}  // namespace orvo
