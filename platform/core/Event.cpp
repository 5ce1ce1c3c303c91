#include "platform/core/Event.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"

namespace ragbox {
namespace {

std::string callOn(Component& component, const OperationInfo& op, const Arg& argument) {
    return op.call(component, argument);
}

/// Calls `operation` on an object: the built-in SetActive, else its first component that has
/// the operation. Returns an error text or empty.
std::string callOnObject(GameObject& object, const std::string& operation, const Arg& argument) {
    if (operation == "SetActive") {
        auto active = argAs<bool>(argument);
        if (!active) return "SetActive takes bool, not " + std::string(argKindName(argument));
        object.setActive(*active);
        return {};
    }
    for (auto& c : object.components()) {
        if (const OperationInfo* op = c->type().findOperation(operation))
            return callOn(*c, *op, argument);
    }
    return "'" + object.path() + "' has no operation '" + operation + "'";
}

// Listeners wired in a loop (A's event calls an operation that raises A's event again) would
// recurse until the stack runs out, or, with two such listeners, branch without end. A raise
// nested this deep, or past this many listener calls under one outermost raise, is refused.
constexpr int kMaxRaiseDepth = 64;
constexpr int kMaxCallsPerRaise = 100000;

struct RaiseState {
    int depth = 0;
    int calls = 0;
    bool refused = false;
};
thread_local RaiseState raising;

class RaiseScope {
public:
    RaiseScope() { ++raising.depth; }
    ~RaiseScope() { --raising.depth; }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;
};

// One error per outermost raise, on the log of the first listener's scene.
void reportRefusedRaise(const std::vector<Event::Listener>& listeners) {
    if (raising.refused) return;
    raising.refused = true;
    for (const Event::Listener& listener : listeners) {
        Object* target = listener.target.get();
        auto* object = dynamic_cast<GameObject*>(target);
        auto* component = object ? nullptr : dynamic_cast<Component*>(target);
        GameObject* owner = object ? object : component ? &component->gameObject() : nullptr;
        if (!owner) continue;
        owner->scene().engine().log().error(
            "event listener: events raised inside each other too often (listeners wired in a "
            "loop?) at '" +
            owner->path() + "' operation '" + listener.operation + "'; the raise is skipped");
        return;
    }
}

}  // namespace

void Event::addListener(Ref<Object> target, std::string operation, Arg argument) {
    listeners_.push_back({target, std::move(operation), std::move(argument)});
}

int Event::addListener(std::function<void(const Arg&)> handler) {
    handlers_.emplace_back(nextHandlerId_, std::move(handler));
    return nextHandlerId_++;
}

void Event::removeListener(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void Event::removeAllListeners() {
    listeners_.clear();
    handlers_.clear();
}

void Event::invoke(const Arg& value) const {
    if (raising.depth == 0) raising = {};
    if (raising.depth >= kMaxRaiseDepth || raising.calls >= kMaxCallsPerRaise) {
        reportRefusedRaise(listeners_);
        return;
    }
    RaiseScope scope;
    raising.calls += static_cast<int>(listenerCount());
    // Listeners may change the lists while they run; raise the ones present now.
    auto listeners = listeners_;
    auto handlers = handlers_;
    for (const Listener& listener : listeners) {
        Object* target = listener.target.get();
        if (!target) continue;
        const Arg& argument =
            std::holds_alternative<std::monostate>(listener.argument) ? value : listener.argument;
        std::string error;
        GameObject* object = dynamic_cast<GameObject*>(target);
        auto* component = object ? nullptr : dynamic_cast<Component*>(target);
        if (object) {
            error = callOnObject(*object, listener.operation, argument);
        } else if (const OperationInfo* op = component->type().findOperation(listener.operation)) {
            error = callOn(*component, *op, argument);
        } else {
            error = component->type().name() + " has no operation '" + listener.operation + "'";
        }
        if (!error.empty()) {
            GameObject& owner = object ? *object : component->gameObject();
            owner.scene().engine().log().error("event listener: " + error);
        }
    }
    for (auto& [id, handler] : handlers) handler(value);
}

}  // namespace ragbox
