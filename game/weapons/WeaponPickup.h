#pragma once
// A weapon lying loose in the yard. When the player walks over it, it hands the player that
// weapon if the player's weapons lack it, or one spare clip for it if they hold it, and is
// gone. A weapon already held that takes no clips (the knife) has nothing to give, so that
// pickup stays where it lies. Walking over it works alike with keys, a controller and the
// touch stick, and never takes a press from the other tools.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class WeaponSwitching;

class WeaponPickup : public Behaviour {
public:
    enum class Gift { Nothing, Weapon, Clip };

    /// The weapon model's name among the player's weapons ("Pistol").
    std::string weapon;
    /// How near (metres, across the ground) the player must come.
    float reach = 1.0f;
    /// How far above or below the player's middle it can lie and still be reached.
    float heightReach = 1.5f;

    /// Gives what this pickup holds to the weapons under `switcher`; says what it gave.
    Gift giveTo(WeaponSwitching& switcher) const;

    void onFrame() override;
    static void describe(TypeBuilder<WeaponPickup>& t);

private:
    WeaponSwitching* playerWeapons() const;
    bool withinReach(const GameObject& player) const;
};

}  // namespace ragbox
