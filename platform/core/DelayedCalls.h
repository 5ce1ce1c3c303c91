#pragma once
// Delayed and repeating calls of a component's own registered operations by name, in game
// time. They survive deactivation (like a timer on the object) and end with the component.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace ragbox {

class Component;
class Log;
class Time;

class DelayedCalls {
public:
    DelayedCalls(Time& time, Log& log) : time_(time), log_(log) {}

    /// Calls `operation` on `owner` after `delay` seconds; with `interval` > 0 it repeats.
    /// An operation the owner's type does not register is a logged error and schedules
    /// nothing.
    void schedule(Component& owner, std::string operation, float delay, float interval = -1);
    void cancel(const Component& owner, std::string_view operation);
    void cancelAll(const Component& owner);
    bool isScheduled(const Component& owner, std::string_view operation) const;
    bool isScheduled(const Component& owner) const;

    /// Runs the calls that are due, earliest first; each call runs at most once per frame.
    void runDue();
    size_t size() const { return calls_.size(); }

private:
    struct Call {
        ObjectId owner;
        std::string operation;
        double due;
        float interval;
        uint64_t order;  // ties on `due` run in the order they were scheduled
        bool cancelled = false;
    };
    Time& time_;
    Log& log_;
    std::vector<Call> calls_;
    uint64_t nextOrder_ = 0;
};

}  // namespace ragbox
