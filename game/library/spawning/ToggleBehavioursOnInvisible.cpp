/*
 * Merges two signals each frame, the flag kept by the visibility callbacks and a fresh ray test,
 * and drives the two lists to opposite states from the result.
 */
#include "game/library/spawning/ToggleBehavioursOnInvisible.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace ragbox {

void ToggleBehavioursOnInvisible::onFrame() {
    // Kept in a member so that isRaycastable can report it; the ray is cast even while the
    // renderer is off screen.
    raycastable = cameraInSight();
    bool seen = raycastable && visible;
    setAll(behavioursEnabledOnInvisible, !seen);
    // Runs second, so a behaviour in both lists ends in this call's state.
    setAll(behavioursDisabledOnInvisible, seen);
}

bool ToggleBehavioursOnInvisible::cameraInSight() const {
    Camera* camera = Camera::main(engine());
    if (!camera) return false;
    Vector3 origin = transform().position();
    RaycastHit hit;
    if (!Physics::raycast(engine(), origin, camera->transform().position() - origin, hit)) {
        return false;
    }
    return hit.collider->gameObject().compareTag("MainCamera");
}

void ToggleBehavioursOnInvisible::setAll(const std::vector<Ref<Behaviour>>& behaviours,
                                         bool enabled) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
        // An empty entry is skipped and the rest are still set.
        if (Behaviour* b = behaviour.get()) b->setEnabled(enabled);
    }
}

void ToggleBehavioursOnInvisible::describe(TypeBuilder<ToggleBehavioursOnInvisible>& t) {
    t.field("behavioursEnabledOnInvisible",
            &ToggleBehavioursOnInvisible::behavioursEnabledOnInvisible)
        .field("behavioursDisabledOnInvisible",
               &ToggleBehavioursOnInvisible::behavioursDisabledOnInvisible);
}

}  // namespace ragbox
