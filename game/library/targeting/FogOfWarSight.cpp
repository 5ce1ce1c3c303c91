/*
 * Queries a sphere around the object each frame and messages what it finds, keeping no state
 * between frames.
 */
#include "game/library/targeting/FogOfWarSight.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace ragbox {

void FogOfWarSight::onFrame() {
    for (Collider* collider :
         Physics::overlapSphere(engine(), transform().position(), radius, layerMask)) {
        // Sent once per collider returned, so an object with several can be told repeatedly in one
        // frame.
        collider->gameObject().sendMessage("Observed", {}, MessageOptions::DontRequireReceiver);
    }
}

void FogOfWarSight::describe(TypeBuilder<FogOfWarSight>& t) {
    t.field("radius", &FogOfWarSight::radius).field("layerMask", &FogOfWarSight::layerMask);
}

}  // namespace ragbox
