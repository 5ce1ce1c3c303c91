#pragma once
// An air supply with a bar. Any trigger volume counts as water: each physics step in which
// the object overlaps one takes the step's length off the air (once per step, however many
// volumes overlap), and at 0 the class-wide OnNoOxygen is raised in that step and every
// later one under water. Frame ticks after a dry physics step refill one unit per second
// of frame time and write "Not in water!" to the debug log.
//
// Whether the object is under water is decided by the physics steps alone: each step starts
// dry and becomes wet when a trigger reports the object inside it, and isUnderwater keeps
// the result of the latest step until the next one. A frame that runs no physics step
// (frames come more often than the 50 Hz physics steps) therefore keeps the state of the
// step before it instead of counting as dry, so the air never refills under water.
//
// The bar is optional: without one the air still runs out and the event still fires.
#include "platform/core/Behaviour.h"
#include "platform/core/ClassEvent.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Slider;

class PlayerOxygen : public Behaviour {
public:
    /// Raised in each physics step in which any PlayerOxygen is under water without air.
    static inline ClassEvent<> OnNoOxygen;

    /// Shows currentOxygen as a fraction of oxygenAmount.
    Ref<Slider> oxygenBar;
    /// Full air, in seconds under water.
    float oxygenAmount = 10;
    /// Air left (internal state, set at the start step).
    float currentOxygen = 10;
    /// The latest physics step found the object inside a trigger volume (internal state).
    bool isUnderwater = false;

    void onStart() override;
    void onFrame() override;
    void onPhysicsTick() override;
    void onTriggerStay(Collider& other) override;

    static void describe(TypeBuilder<PlayerOxygen>& t);

private:
    void breatheUnderwater();
    void showOnBar();
};

}  // namespace ragbox
