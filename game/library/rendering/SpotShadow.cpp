/*
 * Casts a ray straight down in world space on every frame tick and uses the hit to show, place and
 * size one spawned blob. The reference to that blob carries over between ticks, so a new one is
 * spawned only when it no longer resolves.
 */
#include "game/library/rendering/SpotShadow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/Physics.h"

namespace ragbox {

void SpotShadow::onFrame() {
    // Fetched before the ray is cast, because the miss branch needs an object to hide.
    GameObject& shadow = blob();
    RaycastHit hit;
    if (!Physics::raycast(engine(), transform().position(), -axis::up, hit, maxDistance)) {
        shadow.setActive(false);
        return;
    }
    shadow.setActive(true);
    placeOn(shadow, hit);
}

GameObject& SpotShadow::blob() {
    if (GameObject* existing = spotShadowInstance.get()) return *existing;
    GameObject& original = require(spotShadow, "spotShadow");
    GameObject& copy =
        spawn(original, original.transform().position(), original.transform().rotation());
    spotShadowInstance = Ref<GameObject>(&copy);
    return copy;
}

void SpotShadow::placeOn(GameObject& shadow, const RaycastHit& hit) const {
    Transform& t = shadow.transform();
    t.setPositionAndRotation(hit.point + hit.normal * offset, rotation::lookRotation(-hit.normal));
    // With maxSize 2 and maxDistance 10, a hit 2.5 below gives lerp(2, 0, 0.25) = 1.5.
    t.setLocalScale(Vector3(scalar::lerp(maxSize, 0.0f, hit.distance / maxDistance)));
}

void SpotShadow::describe(TypeBuilder<SpotShadow>& t) {
    t.field("spotShadow", &SpotShadow::spotShadow)
        .field("maxSize", &SpotShadow::maxSize)
        .field("maxDistance", &SpotShadow::maxDistance)
        .field("offset", &SpotShadow::offset)
        .field("spotShadowInstance", &SpotShadow::spotShadowInstance);
}

}  // namespace ragbox
