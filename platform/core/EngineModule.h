#pragma once
// An engine layer that takes part in the frame (physics, animation, rendering, audio, ...).
// Modules run in the order they were added; each hook is one step of the frame order in
// docs/architecture.md.
namespace ragbox {

class EngineModule {
public:
    virtual ~EngineModule() = default;

    /// After input, before the physics ticks.
    virtual void beginFrame() {}
    /// One physics step of `seconds`, after the behaviours' physics ticks; reports contacts.
    virtual void physicsStep(float seconds) { (void)seconds; }
    /// After the late frame ticks.
    virtual void animate(float deltaSeconds) { (void)deltaSeconds; }
    virtual void updateVisibility() {}
    virtual void render() {}
    /// Around the behaviours' GUI pass.
    virtual void beginGui() {}
    virtual void endGui() {}
    /// After deferred destroys, before a requested scene load.
    virtual void endFrame() {}
    /// Before the objects of a scene are unloaded.
    virtual void sceneUnloading() {}
    /// After a scene's objects have been created and started.
    virtual void sceneLoaded() {}
};

}  // namespace ragbox
