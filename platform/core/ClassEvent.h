#pragma once
// A class-wide event (one list per event for the whole program) that handlers join and
// leave, e.g. a static "something died" event that many behaviours listen to.
#include <functional>
#include <utility>
#include <vector>

namespace ragbox {

template <class... Args>
class ClassEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler; keep the id to leave again.
    int join(Handler handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    void leave(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    /// Calls each handler that was joined when raising began; handlers may join or leave
    /// while it runs.
    void raise(Args... args) const {
        auto snapshot = handlers_;
        for (auto& [id, handler] : snapshot) {
            if (isJoined(id)) handler(args...);
        }
    }
    size_t size() const { return handlers_.size(); }
    void clear() { handlers_.clear(); }

private:
    bool isJoined(int id) const {
        for (auto& entry : handlers_) {
            if (entry.first == id) return true;
        }
        return false;
    }
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace ragbox
