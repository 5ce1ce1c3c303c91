#pragma once
// Lets a standing body's animator know whether its navigation agent is moving: the bool
// "Idle" is set while the agent walks slower than `threshold`, so a human held in place (speed
// 0, stopped, or with its agent switched off) breathes in its idle cycle instead of walking on
// the spot, and walks again as soon as its agent sets off.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

class Animator;
class NavMeshAgent;

class IdleWhenStill : public Behaviour {
public:
    /// The body animator with the bool parameter "Idle"; the one on this object if unset.
    Ref<Animator> anim;
    /// The agent whose speed is read; the one on this object if unset.
    Ref<NavMeshAgent> agent;
    /// Speed in units per second below which the body counts as standing.
    float threshold = 0.15f;

    /// Whether a body moving at `speed` with its agent `walking` counts as standing.
    static bool standing(bool walking, float speed, float threshold);

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<IdleWhenStill>& t);
};

}  // namespace ragbox
