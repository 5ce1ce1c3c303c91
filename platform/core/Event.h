#pragma once
// A bound event: a list of listeners raised in order. Listeners wired in a scene file name a
// target (an object or one of its components), an operation and an optional constant
// argument; code may also add plain functions.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Arg.h"

namespace ragbox {

class Event {
public:
    struct Listener {
        Ref<Object> target;
        std::string operation;
        Arg argument;  // monostate: pass the raised value (if any) instead
    };

    /// Adds a listener that calls `operation` on `target` (a GameObject or a Component).
    void addListener(Ref<Object> target, std::string operation, Arg argument = {});
    /// Adds a code listener; returns an id for removeListener.
    int addListener(std::function<void(const Arg&)> handler);
    void removeListener(int id);
    void removeAllListeners();

    /// Calls every listener in order. A listener whose target is gone is skipped; one whose
    /// target lacks the operation logs an error.
    void invoke(const Arg& value = {}) const;

    const std::vector<Listener>& listeners() const { return listeners_; }
    Listener& listenerAt(size_t index) { return listeners_.at(index); }
    size_t listenerCount() const { return listeners_.size() + handlers_.size(); }

private:
    std::vector<Listener> listeners_;
    std::vector<std::pair<int, std::function<void(const Arg&)>>> handlers_;
    int nextHandlerId_ = 1;
};

}  // namespace ragbox
