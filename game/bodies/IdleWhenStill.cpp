/*
 * Feeds the animator's "Idle" flag from the navigation agent in each frame tick. The start step
 * fills in references left unset, and a static test then combines the agent's state with its
 * speed.
 */
#include "game/bodies/IdleWhenStill.h"

#include <glm/geometric.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"

namespace ragbox {

bool IdleWhenStill::standing(bool walking, float speed, float threshold) {
    // The comparison is strict, so a speed exactly at the threshold counts as moving.
    return !walking || speed < threshold;
}

void IdleWhenStill::onStart() {
    if (!anim) anim = gameObject().getComponent<Animator>();
    if (!agent) agent = gameObject().getComponent<NavMeshAgent>();
}

void IdleWhenStill::onFrame() {
    Animator* body = anim.get();
    // A ragdoll's animator is off for good; nothing to tell it.
    if (!body || !body->isActiveAndEnabled()) return;
    NavMeshAgent* walker = agent.get();
    // A missing, disabled or stopped agent makes this false, which means idle whatever speed is
    // left over.
    bool walking = walker && walker->isActiveAndEnabled() && !walker->isStopped;
    float speed = walker ? glm::length(walker->velocity()) : 0;
    body->setBool("Idle", standing(walking, speed, threshold));
}

void IdleWhenStill::describe(TypeBuilder<IdleWhenStill>& t) {
    t.field("anim", &IdleWhenStill::anim)
        .field("agent", &IdleWhenStill::agent)
        .field("threshold", &IdleWhenStill::threshold);
}

}  // namespace ragbox
