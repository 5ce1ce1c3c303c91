/*
 * Forwards a behaviour's requests to the engine's scheduler, delayed calls and scene, and keeps no
 * state of its own here. Routines and delayed calls are filed under this behaviour, passed as
 * *this, so stopping or cancelling by name is asked for this behaviour alone. Starting a routine
 * by name first looks it up in the behaviour's type and builds it from the argument.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/DelayedCalls.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeInfo.h"

namespace ragbox {

Time& Behaviour::time() const {
    return engine().time();
}
Random& Behaviour::random() const {
    return engine().random();
}
EngineServices& Behaviour::services() const {
    return engine().services();
}
Screen& Behaviour::screen() const {
    return engine().screen();
}

// Files the routine under an empty name; the returned id is the handle for stopping it singly.
uint64_t Behaviour::startRoutine(Routine routine) {
    return engine().routines().start(*this, "", std::move(routine));
}

uint64_t Behaviour::startRoutine(std::string name, Routine routine) {
    return engine().routines().start(*this, std::move(name), std::move(routine));
}

// Fails in two ways, each logged: the type has no such routine, or its maker refuses the argument
// and fills `error`. Nothing has been started in either case.
bool Behaviour::startRoutine(std::string_view name, const Arg& argument) {
    const RoutineInfo* info = type().findRoutine(name);
    if (!info) {
        log().error(type().name() + " on '" + gameObject().path() + "' has no routine '" +
                    std::string(name) + "'");
        return false;
    }
    std::string error;
    std::optional<Routine> routine = info->make(*this, argument, error);
    if (!routine) {
        log().error("routine " + error);
        return false;
    }
    // Passing a std::string with a Routine selects the named overload, so stopRoutine(name) can
    // find it. The id is dropped, so the result is true even if the routine finishes at once.
    startRoutine(std::string(name), std::move(*routine));
    return true;
}

void Behaviour::stopRoutine(std::string_view name) {
    engine().routines().stop(*this, name);
}
void Behaviour::stopRoutine(uint64_t id) {
    // Only the id is passed on, without *this, unlike stopping by name.
    engine().routines().stop(id);
}
void Behaviour::stopAllRoutines() {
    engine().routines().stopAll(*this);
}

void Behaviour::invoke(std::string operation, float delay) {
    engine().delayedCalls().schedule(*this, std::move(operation), delay);
}

void Behaviour::invokeRepeating(std::string operation, float delay, float interval) {
    engine().delayedCalls().schedule(*this, std::move(operation), delay, interval);
}

void Behaviour::cancelInvoke(std::string_view operation) {
    engine().delayedCalls().cancel(*this, operation);
}

void Behaviour::cancelInvoke() {
    engine().delayedCalls().cancelAll(*this);
}

bool Behaviour::isInvoking(std::string_view operation) const {
    return engine().delayedCalls().isScheduled(*this, operation);
}

GameObject& Behaviour::spawn(const GameObject& original, const Vector3& position,
                             const Quaternion& rotation) {
    return scene().instantiate(original, position, rotation);
}

void Behaviour::destroy(GameObject& object, float delay) {
    scene().destroy(object, delay);
}
void Behaviour::destroy(Component& component, float delay) {
    scene().destroy(component, delay);
}

}  // namespace ragbox
