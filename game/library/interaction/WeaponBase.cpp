/*
 * Gates each shot with a ready flag and a round count. The frame tick tests both, runs the
 * subclass's shot, clears the flag and books a delayed call that sets it again.
 */
#include "game/library/interaction/WeaponBase.h"

#include <climits>

#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

namespace ragbox {

void WeaponBase::onStart() {
    currentAmmo = maxAmmo;
}

void WeaponBase::onFrame() {
    CheckInput();
}

void WeaponBase::CheckInput() {
    // A press made while the weapon is not ready is dropped, not remembered for later.
    if (!triggered() || !readyToFire || !hasAmmo()) return;
    PrimaryFire();
    readyToFire = false;
    spendRound();
    // The string matches the op name registered in describe(); rename both together.
    invoke("SetReadyToFire", fireDelay);
}

bool WeaponBase::triggered() {
    return automaticFire ? input().getButton(primaryFire) : input().getButtonDown(primaryFire);
}

void WeaponBase::spendRound() {
    // Decrementing INT_MIN would be signed overflow, which is undefined in C++.
    if (currentAmmo > INT_MIN) --currentAmmo;
}

void WeaponBase::SetReadyToFire() {
    readyToFire = true;
}

void WeaponBase::describe(TypeBuilder<WeaponBase>& t) {
    t.field("damage", &WeaponBase::damage)
        .field("maxAmmo", &WeaponBase::maxAmmo)
        .field("fireDelay", &WeaponBase::fireDelay)
        .field("primaryFire", &WeaponBase::primaryFire)
        .field("layerMask", &WeaponBase::layerMask)
        .field("automaticFire", &WeaponBase::automaticFire)
        .field("readyToFire", &WeaponBase::readyToFire)
        .field("currentAmmo", &WeaponBase::currentAmmo)
        .op("SetReadyToFire", &WeaponBase::SetReadyToFire);
}

}  // namespace ragbox
