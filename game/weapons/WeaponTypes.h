#pragma once

namespace ragbox {

/// Registers the weapons: firearms, melee, the freeze gun, the holder and the switcher.
void registerWeaponTypes();

}  // namespace ragbox
