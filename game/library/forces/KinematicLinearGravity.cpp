#include "game/library/forces/KinematicLinearGravity.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Physics.h"

namespace ragbox {

void KinematicLinearGravity::onLateFrame() {
    Vector3 step = Physics::gravity(engine()) * time().deltaTime();
    float length = glm::length(step);
    // No gravity or a stopped clock (time scale 0): there is nothing to fall.
    if (length <= 0) return;
    Vector3 origin = transform().position();
    if (Physics::raycast(engine(), origin, step, length, layerMask)) return;
    transform().setPosition(origin + step);
}

void KinematicLinearGravity::describe(TypeBuilder<KinematicLinearGravity>& t) {
    t.field("layerMask", &KinematicLinearGravity::layerMask);
}

}  // namespace ragbox
