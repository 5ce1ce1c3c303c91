#pragma once
// The bodies hold a fighter's guns and the player's controller by the bases they declare
// (FighterGun, PlayerMovement), since the weapons and the controller sit in families above
// them; tests of a whole human read the weapons' and the controller's own fields.
#include "game/bodies/FighterGun.h"
#include "game/bodies/PlayerMovement.h"
#include "game/control/FirstPersonController.h"
#include "game/weapons/eventGun.h"

namespace ragbox::test {

inline eventGun& asEventGun(const Ref<FighterGun>& gun) {
    return dynamic_cast<eventGun&>(*gun.get());
}

inline FirstPersonController& asController(const Ref<PlayerMovement>& controller) {
    return dynamic_cast<FirstPersonController&>(*controller.get());
}

}  // namespace ragbox::test
