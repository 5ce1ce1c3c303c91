#include "game/weapons/WeaponSwitching.h"

#include "game/control/MouseForce.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiModule.h"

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

GameObject* WeaponSwitching::held(std::string_view model) const {
    for (Transform* weapon : transform().children()) {
        if (weapon->gameObject().name() == model) return &weapon->gameObject();
    }
    return nullptr;
}

bool WeaponSwitching::Give(const std::string& model) {
    GameObject* waiting = unheld.get();
    Transform* found = waiting ? waiting->transform().find(model) : nullptr;
    if (!found) return false;
    found->setParent(&transform(), false);
    selectedWeapon = transform().childCount() - 1;
    SelectWeapon();
    return true;
}

void WeaponSwitching::Withhold(GameObject& model) {
    if (GameObject* waiting = unheld.get()) {
        model.transform().setParent(&waiting->transform(), false);
        return;
    }
    destroy(model);
}

void WeaponSwitching::onStart() {
    SelectWeapon();
}

void WeaponSwitching::onFrame() {
    int previous = selectedWeapon;
    int last = transform().childCount() - 1;
    // The wheel counts as the arrows: rolled towards the player (down) is the next weapon.
    // While a body is dragged the wheel pulls and pushes it instead (the sandbox's tools).
    float wheel =
        MouseForce::draggingThrough(Camera::main(engine())) ? 0 : input().mouseScrollDelta().y;
    if (input().getKeyDown(KeyCode::UpArrow) || wheel < 0) {
        selectedWeapon = selectedWeapon >= last ? 0 : selectedWeapon + 1;
    }
    if (input().getKeyDown(KeyCode::DownArrow) || wheel > 0) {
        selectedWeapon = selectedWeapon <= 0 ? last : selectedWeapon - 1;
    }
    selectByNumberKey(last);
    if (selectedWeapon != previous) SelectWeapon();
}

// Keys 1 to 9 pick the weapon at that place; a number beyond the weapons picks nothing. Digits
// typed into a text field (the inspector's numbers) are the field's.
void WeaponSwitching::selectByNumberKey(int last) {
    if (UiModule::typing(engine())) return;
    for (int number = 1; number <= 9 && number - 1 <= last; ++number) {
        const auto key = KeyCode(int(KeyCode::Digit0) + number);
        if (input().getKeyDown(key)) selectedWeapon = number - 1;
    }
}

void WeaponSwitching::describe(TypeBuilder<WeaponSwitching>& t) {
    t.field("selectedWeapon", &WeaponSwitching::selectedWeapon)
        .field("unheld", &WeaponSwitching::unheld)
        .op("SelectWeapon", &WeaponSwitching::SelectWeapon);
}

}  // namespace ragbox
