#pragma once
// Advances every enabled animator once per frame, in the frame's animation step (after the
// late frame ticks), and keeps the loaded controller files.
#include <vector>

#include "platform/animation/ControllerLibrary.h"
#include "platform/core/EngineModule.h"

namespace ragbox {

class Animator;
class Engine;

class AnimationModule : public EngineModule {
public:
    /// Controllers are read from the engine's assets folder, animations/NAME.json.
    explicit AnimationModule(Engine& engine);

    ControllerLibrary& controllers() { return controllers_; }
    /// The animators being advanced, in the order they were enabled.
    size_t animatorCount() const;

    void animate(float deltaSeconds) override;

private:
    friend class Animator;
    void add(Animator& animator);
    void remove(Animator& animator);
    void compact();

    ControllerLibrary controllers_;
    // Slots of animators disabled during a pass are cleared and compacted after it, so an
    // animation event may disable or enable animators safely.
    std::vector<Animator*> animators_;
    bool animating_ = false;
    bool holes_ = false;
};

}  // namespace ragbox
