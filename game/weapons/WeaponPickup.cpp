/*
 * Checks each frame whether the player is near, finds the weapon switcher through PlayerLife, and
 * gives a weapon or a clip. The distance test comes first, so the weapons are searched only within
 * reach. The object is destroyed only after a gift, so a pickup with nothing to give simply tries
 * again next frame.
 */
#include "game/weapons/WeaponPickup.h"

#include <cmath>

#include "game/control/PlayerLife.h"
#include "game/weapons/WeaponSwitching.h"
#include "game/weapons/gun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

WeaponPickup::Gift WeaponPickup::giveTo(WeaponSwitching& switcher) const {
    if (GameObject* held = switcher.held(weapon)) {
        // The clips of a weapon not in hand live in its inactive model's fields all the same.
        gun* firearm = held->getComponent<gun>();
        if (!firearm || firearm->maxAmmo) return Gift::Nothing;
        ++firearm->totalClips;
        return Gift::Clip;
    }
    // Give also selects the new weapon, whereas a clip leaves the weapon in hand unchanged.
    return switcher.Give(weapon) ? Gift::Weapon : Gift::Nothing;
}

void WeaponPickup::onFrame() {
    GameObject* player = scene().findWithTag("Player");
    if (!player || !withinReach(*player)) return;
    WeaponSwitching* switcher = playerWeapons();
    if (!switcher || giveTo(*switcher) == Gift::Nothing) return;
    destroy(gameObject());
}

WeaponSwitching* WeaponPickup::playerWeapons() const {
    GameObject* player = scene().findWithTag("Player");
    PlayerLife* life = player ? player->getComponent<PlayerLife>() : nullptr;
    GameObject* holder = life ? life->weapons.get() : nullptr;
    // A dead player's weapons are switched off: nothing is handed to a body on the ground.
    if (!holder || !holder->activeInHierarchy()) return nullptr;
    return holder->getComponentInChildren<WeaponSwitching>();
}

bool WeaponPickup::withinReach(const GameObject& player) const {
    const Vector3 body = player.transform().position();
    const Vector3 here = transform().position();
    const float across = std::hypot(here.x - body.x, here.z - body.z);
    // Reach is a circle on the ground with a separate height limit. With the defaults, offsets of
    // 0.3 and 0.4 give 0.5 across, which passes at a height difference of 1.2 but not at 1.6.
    return across <= reach && std::abs(here.y - body.y) <= heightReach;
}

void WeaponPickup::describe(TypeBuilder<WeaponPickup>& t) {
    t.field("weapon", &WeaponPickup::weapon)
        .field("reach", &WeaponPickup::reach)
        .field("heightReach", &WeaponPickup::heightReach);
}

}  // namespace ragbox
