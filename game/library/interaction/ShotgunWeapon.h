#pragma once
// A WeaponBase whose shot is `shotFragments` rays, each scattered up to `spreadAngle` degrees
// around the weapon's forward axis; every ray that strikes something sends it "Damage".
#include "game/library/interaction/WeaponBase.h"

namespace ragbox {

class ShotgunWeapon : public WeaponBase {
public:
    /// Rays per shot.
    int shotFragments = 8;
    /// Largest deviation of a ray from the aim, in degrees.
    float spreadAngle = 10;

    void PrimaryFire() override;

    static void describe(TypeBuilder<ShotgunWeapon>& t);
};

}  // namespace ragbox
