#pragma once
// Base of the game's behaviours: a component with shortcuts to the engine's services and
// to routines and delayed calls keyed by this behaviour.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Arg.h"
#include "platform/core/Component.h"
#include "platform/core/EngineServices.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Types.h"

namespace ragbox {

class Time;
class Random;
class Input;
class SettingsStore;
class Screen;

/// Thrown by require() when a reference the scene must set is missing; the engine logs it
/// and skips the rest of that tick.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

class Behaviour : public Component {
public:
    Time& time() const;
    Random& random() const;
    /// Templates for the same reason as Engine's: the core makes neither service itself.
    template <class I = Input>
    I& input() const {
        return services().get<I>();
    }
    template <class S = SettingsStore>
    S& settings() const {
        return services().get<S>();
    }
    EngineServices& services() const;
    /// The engine's screen size.
    Screen& screen() const;

    /// Runs `routine` at once up to its first wait; returns its id (0 if already finished).
    uint64_t startRoutine(Routine routine);
    /// As above, under a name that stopRoutine(name) stops.
    uint64_t startRoutine(std::string name, Routine routine);
    /// Starts the registered routine `name`; false (and a logged error) if there is none.
    bool startRoutine(std::string_view name, const Arg& argument);
    void stopRoutine(std::string_view name);
    void stopRoutine(uint64_t id);
    void stopAllRoutines();

    /// Calls the registered operation `operation` after `delay` seconds of game time.
    void invoke(std::string operation, float delay);
    void invokeRepeating(std::string operation, float delay, float interval);
    void cancelInvoke(std::string_view operation);
    void cancelInvoke();
    bool isInvoking(std::string_view operation) const;

    /// Copies `original` into the scene at a pose.
    GameObject& spawn(const GameObject& original, const Vector3& position,
                      const Quaternion& rotation);
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component, float delay = 0);

    /// The target of a reference the scene must set, or MissingReference naming it.
    template <class T>
    T& require(const Ref<T>& ref, const char* fieldName) const {
        if (T* target = ref.get()) return *target;
        throw MissingReference(std::string("missing reference '") + fieldName + "'");
    }
};

}  // namespace ragbox
