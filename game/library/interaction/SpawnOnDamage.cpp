#include "game/library/interaction/SpawnOnDamage.h"

#include "game/library/spawning/ReportMissing.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"

namespace ragbox {

void SpawnOnDamage::Damage(GunHit gunHit) {
    // Reached from the shooting weapon's tick: a missing template is this behaviour's fault.
    reportMissing(*this, [&] {
        spawn(require(objectToSpawn, "objectToSpawn"), gunHit.raycastHit.point,
              rotation::lookRotation(gunHit.raycastHit.normal, axis::up));
    });
}

void SpawnOnDamage::describe(TypeBuilder<SpawnOnDamage>& t) {
    t.field("objectToSpawn", &SpawnOnDamage::objectToSpawn).op("Damage", &SpawnOnDamage::Damage);
}

}  // namespace ragbox
