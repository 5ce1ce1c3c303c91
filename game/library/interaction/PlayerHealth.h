#pragma once
// A health value with a bar. Every trigger volume the object enters costs one point, and
// while any PlayerOxygen is out of air each of its physics steps costs the step's length.
// At 0 health the class-wide OnNoHealth is raised, and again on every later reduction.
// Health only falls: nothing refills it.
//
// The bar is optional: without one the value still falls and the event still fires.
#include "platform/core/Behaviour.h"
#include "platform/core/ClassEvent.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Slider;

class PlayerHealth : public Behaviour {
public:
    /// Raised whenever a reduction leaves any PlayerHealth at 0.
    static inline ClassEvent<> OnNoHealth;

    /// Shows currentHealth as a fraction of healthAmount.
    Ref<Slider> healthBar;
    /// Full health; currentHealth starts here.
    float healthAmount = 10;
    /// What is left (internal state, set at the start step).
    float currentHealth = 10;

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onTriggerEntered(Collider& other) override;

    /// Takes `amount` off, updates the bar, clamps at 0 and raises OnNoHealth there.
    void ReduceHealth(float amount);
    /// Drowning: the length of the physics step the out-of-air report came from.
    void OnNoOxygen();

    static void describe(TypeBuilder<PlayerHealth>& t);

private:
    int oxygenSubscription_ = 0;
};

}  // namespace ragbox
