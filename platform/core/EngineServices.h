#pragma once
// The services one engine owns, at most one of each type. A service is made on first use by
// its type's `createDefault(Log&)` (or `createDefault(EngineServices&)` when it needs another
// service), so the core builds none of them itself: whoever asks for one includes its header
// and links its layer, and a run that never asks pays nothing.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineService.h"

namespace ragbox {

class Log;

class EngineServices {
public:
    explicit EngineServices(Log& log) : log_(log) {}
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;
    /// Services go in the reverse order of their making, as members would.
    ~EngineServices();

    template <class S>
    S& get() {
        static_assert(std::is_base_of_v<EngineService, S>, "services derive from EngineService");
        auto it = index_.find(std::type_index(typeid(S)));
        if (it != index_.end()) return static_cast<S&>(*it->second);
        return static_cast<S&>(add(std::type_index(typeid(S)), makeDefault<S>()));
    }

    /// Puts `service` (not null) in the place of the type's current one, which is destroyed.
    template <class S>
    void replace(std::unique_ptr<S> service) {
        static_assert(std::is_base_of_v<EngineService, S>, "services derive from EngineService");
        add(std::type_index(typeid(S)), std::move(service));
    }

    /// Runs every service's frame start, in the order they were first made.
    void frameStarted(const Time& time);

    Log& log() const { return log_; }

private:
    // A service that builds on others (the input reads the screen) takes the services.
    template <class S>
    std::unique_ptr<EngineService> makeDefault() {
        if constexpr (requires(EngineServices & services) { S::createDefault(services); })
            return S::createDefault(*this);
        else
            return S::createDefault(log_);
    }
    EngineService& add(std::type_index type, std::unique_ptr<EngineService> service);

    Log& log_;
    std::vector<std::unique_ptr<EngineService>> services_;
    std::unordered_map<std::type_index, EngineService*> index_;
};

}  // namespace ragbox
