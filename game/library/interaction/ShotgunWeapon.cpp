/*
 * Fires one shot as several independent rays through the shared hitscan helper.
 */
#include "game/library/interaction/ShotgunWeapon.h"

#include "game/library/interaction/HitscanRay.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void ShotgunWeapon::PrimaryFire() {
    for (int i = 0; i < shotFragments; ++i) {
        Vector3 direction = HitscanRay::scatter(*this, random().range(0.0f, spreadAngle));
        // The damage is not divided: 8 fragments that all strike one target send it 8 messages,
        // each with the full amount.
        HitscanRay::fire(*this, direction, layerMask, damage);
    }
}

void ShotgunWeapon::describe(TypeBuilder<ShotgunWeapon>& t) {
    t.field("shotFragments", &ShotgunWeapon::shotFragments)
        .field("spreadAngle", &ShotgunWeapon::spreadAngle);
}

}  // namespace ragbox
