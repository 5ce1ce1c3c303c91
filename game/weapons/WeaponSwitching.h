#pragma once
// Keeps exactly one child of its object (one weapon model) active and cycles through them with
// the up and down arrows and the mouse wheel, wrapping at both ends; keys 1 to 9 pick one.
// Deactivating a weapon model stops its ticks and routines; each weapon says what it keeps for its
// return.
//
// Models the player does not hold yet wait, inactive, as children of `unheld`; Give moves one
// over, behind the held ones, so the number keys of the others stay as they were.
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class WeaponSwitching : public Behaviour {
public:
    /// Index of the active child, in the children's order; outside them no weapon is active.
    int selectedWeapon = 0;
    /// Holds the models not held yet (inactive). Scene-set, optional.
    Ref<GameObject> unheld;

    /// Activates child `selectedWeapon` and deactivates every other.
    void SelectWeapon();
    /// The held model named `model`, or null.
    GameObject* held(std::string_view model) const;
    /// Moves the unheld model named `model` among the held ones and takes it in hand; false
    /// when there is no such unheld model.
    bool Give(const std::string& model);
    /// Keeps `model` (one of the held) out of reach until Give brings it; without `unheld` to
    /// keep it in, it is destroyed.
    void Withhold(GameObject& model);

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<WeaponSwitching>& t);

private:
    void selectByNumberKey(int last);
};

}  // namespace ragbox
