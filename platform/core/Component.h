#pragma once
// A part attached to a scene object. The engine calls the entry points below; a type only
// pays for the ones it overrides (the registry records which, so tick lists stay short).
#include <string>

#include "platform/core/Object.h"

namespace ragbox {

class GameObject;
class Transform;
class Scene;
class Engine;
class TypeInfo;
class Log;
// Defined by the physics layer; the core only passes them through.
class Collision;
class Collider;
class ControllerHit;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    Log& log() const;
    /// The registered type of this component (set when it is attached).
    const TypeInfo& type() const { return *type_; }
    /// The name of the scene object this component is on.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    /// Enabling runs the enable step (and start, before the next tick) when the object is
    /// active; disabling runs the disable step. Setting the current value does nothing.
    void setEnabled(bool enabled);
    /// True when enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// True once the start step has run.
    bool started() const { return started_; }
    /// True once destroy has been requested (the object goes at the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }

    // Entry points the engine calls, in the order of docs/architecture.md.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onPhysicsTick() {}
    virtual void onContactBegan(const Collision&) {}
    virtual void onContactEnded(const Collision&) {}
    virtual void onTriggerEntered(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExited(Collider&) {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    virtual void onControllerHit(const ControllerHit&) {}
    virtual void onGui() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Lifecycle;
    friend class TickList;

    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not run since
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
    int tickSlots_[4] = {-1, -1, -1, -1};  // position in each of the scene's tick lists
};

}  // namespace ragbox
