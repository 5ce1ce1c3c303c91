#pragma once
// The components that receive one kind of tick, in the order they were enabled. Removal
// leaves a hole that is closed after the pass, so a tick may disable or destroy anything.
#include <vector>

#include "platform/core/TypeInfo.h"

namespace ragbox {

class Component;

class TickList {
public:
    explicit TickList(TickKind kind) : kind_(kind) {}

    void add(Component& component);
    void remove(Component& component);
    /// Calls the tick on every started component present when the pass began. `report` is
    /// called with the component and message of anything a tick throws.
    template <class Report>
    void run(Report&& report);
    size_t size() const { return items_.size() - holes_; }

private:
    void call(Component& component);
    void compact();

    TickKind kind_;
    std::vector<Component*> items_;
    size_t holes_ = 0;
    int running_ = 0;
};

}  // namespace ragbox
