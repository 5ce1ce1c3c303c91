#pragma once
// A loot chest in the shop. Buying takes the price from the balance (which may go negative)
// and rolls a number of draws; each draw grants a weapon or bullets for one weapon, shows its
// picture and text in the showcase panel for 3 seconds of game time, then starts the next.
// Bullets won are added up in the settings store under the weapon's name followed by "Ammo",
// and a weapon won is remembered under its name followed by "Unlocked" (1); ChestPrizes brings
// both onto the player.
#include <string>
#include <vector>

#include "game/meta/MoneySystem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ragbox {

class Chest : public Behaviour {
public:
    /// Appended to a weapon's name to make the settings key of its bullets.
    static constexpr const char* kAmmoSuffix = "Ammo";
    /// Appended to a weapon's name to make the settings key that marks it won.
    static constexpr const char* kUnlockedSuffix = "Unlocked";
    /// How long one draw stays in the showcase, in seconds of game time.
    static constexpr float kShowSeconds = 3;

    /// Balance that purchases are taken from.
    Ref<MoneySystem> moneySys;
    /// Draws may grant weapons as well as bullets.
    bool containsWeapons = false;
    /// Weapon names; the index is the loot identity.
    std::vector<std::string> containedWeaponNames;
    /// Number of draws per purchase, both included.
    int minLoot = 0, maxLoot = 0;
    /// Largest number of bullets one draw grants.
    int maxBullets = 0;
    /// Draw state: draws still to come.
    int chosenLoot = 0;
    /// Draw state: index of the weapon of the current draw.
    int RanNum2 = 0;
    /// Draw state: bullets granted by the current draw.
    int AmmoNum = 0;
    /// Picture (sprite name) for each weapon name, same index.
    std::vector<std::string> SyncedWithWeaponNames;
    /// Shows the picture of the current draw.
    Ref<Image> Showcase;
    /// Shows the text of the current draw.
    Ref<Text> ShowcaseText;
    /// The showcase panel, shown during a draw.
    Ref<GameObject> ShowcaseHost;

    /// Takes `price` from the balance without checking it, stores it and starts the draws.
    void Buy(float price);
    /// Starts the next draw if any remain.
    void UpdateLoot();
    /// One draw (a timed routine).
    Routine ChooseLoot();
    static void describe(TypeBuilder<Chest>& t);

private:
    void purchase(float price);
    std::string drawWeapon();
    std::string drawBullets();
    bool lootListsFit();
};

}  // namespace ragbox
