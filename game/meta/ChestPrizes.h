#pragma once
// Brings what the shop's chests granted onto the player: sits on the object whose children are
// the player's weapon models (the weapon switcher's) and, at its start step, looks each model
// up in the settings store by its object name, the name a chest grants it under.
//
// - A weapon listed in `lockedWeapons` is held only once a chest has granted it (the key
//   "<name>Unlocked", written by Chest); until then the switcher withholds its model (a weapon
//   pickup in the yard can still hand it over), so it is never offered.
// - A firearm carries the bullets won for it ("<name>Ammo") as extra spare clips, the last one
//   filled up: the key counts every bullet ever won, so they come along to every game rather
//   than being lost with the first scene that left them unfired.
// - Both happen once per game: a saved game already holds what they brought (a pistol handed
//   over by a pickup, the clips), so loading it must not withhold or add them again.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

class GameObject;

class ChestPrizes : public Behaviour {
public:
    /// Names of the weapon models held only once a chest has granted them.
    std::vector<std::string> lockedWeapons;
    /// Set once the prizes were brought in, and saved with the game.
    bool prizesBrought = false;

    /// Spare clips that `bullets` won for a firearm with clips of `clipSize` add.
    static int clipsFor(int bullets, int clipSize);

    void onStart() override;
    static void describe(TypeBuilder<ChestPrizes>& t);

private:
    bool isLocked(const std::string& weapon) const;
    void bringWonAmmo(GameObject& model);
};

}  // namespace ragbox
