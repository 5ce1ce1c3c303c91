/*
 * Turns one drop of blood into either a new decal or a larger old one. fall takes a ray direction
 * from direction, and what the ray strikes decides between grow and a spawn. No state is kept:
 * engine, random source and settings all come from the calling behaviour.
 */
#include "game/bodies/BloodDrop.h"

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeInfo.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

void BloodDrop::fall(Behaviour& source, const Vector3& from, LayerMask mask,
                     const std::vector<Ref<GameObject>>& templates, int index) {
    RaycastHit hit;
    // Drawn before any early return, so a miss uses up as many random numbers as a hit.
    Vector3 down = direction(source.random());
    if (!Physics::raycast(source.engine(), from, down, hit, kMaxFall, mask)) return;
    GameObject& struck = hit.collider->gameObject();
    if (struck.compareTag("Decal")) {
        grow(struck.transform());
        return;
    }
    // Checked after the decal branch: NoBlood prevents new decals, while existing ones still grow.
    if (PlayerSettings::gore(source.settings()) == GoreLevel::NoBlood) return;
    // A negative index turns into a huge slot, fails the size test and ends in the exception
    // below.
    size_t slot = static_cast<size_t>(index);
    GameObject* decal = slot < templates.size() ? templates[slot].get() : nullptr;
    if (!decal) {
        // Thrown from the bleeding routines, whose failure line names only the routine.
        throw MissingReference(source.type().name() + " on '" + source.gameObject().path() +
                               "': missing reference 'bloodObjects' (no template at index " +
                               std::to_string(index) + ")");
    }
    source.spawn(*decal, hit.point, rotation::lookRotation(hit.normal));
}

Vector3 BloodDrop::direction(Random& random) {
    // The random rotation is drawn before the angle, as the steps list them.
    Quaternion straightDown = rotation::lookRotation(-axis::up);
    Quaternion anyWay = random.rotationUniform();
    float tilt = random.range(0.0f, kMaxTilt);
    return rotation::rotateTowards(straightDown, anyWay, tilt) * axis::forward;
}

void BloodDrop::grow(Transform& decal) {
    Vector3 scale = decal.localScale();
    // At x scale 1 the step is 0.0035, at 6 it is 0.001. The y scale gets the same step and z
    // stays as it is.
    float step = kGrowth / (scale.x + 1);
    decal.setLocalScale(scale + Vector3(step, step, 0));
}

}  // namespace ragbox
