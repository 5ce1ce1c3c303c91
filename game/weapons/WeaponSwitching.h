#pragma once
// Keeps exactly one child of its object (one weapon model) active and cycles through them with
// the up and down arrows and the mouse wheel, wrapping at both ends; keys 1 to 9 pick one.
// Deactivating a weapon model stops its ticks and routines; each weapon says what it keeps for its
// return.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class WeaponSwitching : public Behaviour {
public:
    /// Index of the active child, in the children's order; outside them no weapon is active.
    int selectedWeapon = 0;

    /// Activates child `selectedWeapon` and deactivates every other.
    void SelectWeapon();

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<WeaponSwitching>& t);

private:
    void selectByNumberKey(int last);
};

}  // namespace ragbox
