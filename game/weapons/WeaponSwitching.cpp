#include "game/weapons/WeaponSwitching.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

namespace ragbox {

void WeaponSwitching::SelectWeapon() {
    int i = 0;
    // A copy: activating a weapon may run its steps, which must not disturb this walk.
    std::vector<Transform*> weapons = transform().children();
    for (Transform* weapon : weapons) {
        weapon->gameObject().setActive(i == selectedWeapon);
        ++i;
    }
}

void WeaponSwitching::onStart() {
    SelectWeapon();
}

void WeaponSwitching::onFrame() {
    int previous = selectedWeapon;
    int last = transform().childCount() - 1;
    if (input().getKeyDown(KeyCode::UpArrow)) {
        selectedWeapon = selectedWeapon >= last ? 0 : selectedWeapon + 1;
    }
    if (input().getKeyDown(KeyCode::DownArrow)) {
        selectedWeapon = selectedWeapon <= 0 ? last : selectedWeapon - 1;
    }
    if (selectedWeapon != previous) SelectWeapon();
}

void WeaponSwitching::describe(TypeBuilder<WeaponSwitching>& t) {
    t.field("selectedWeapon", &WeaponSwitching::selectedWeapon)
        .op("SelectWeapon", &WeaponSwitching::SelectWeapon);
}

}  // namespace ragbox
