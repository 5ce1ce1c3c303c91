/*
 * Goes once through the weapon models under this object, withholding those still locked and adding
 * won bullets to the other firearms as spare clips. The settings store is only read here, so the
 * counts a chest wrote stay as they are.
 */
#include "game/meta/ChestPrizes.h"

#include <algorithm>
#include <limits>

#include "game/meta/Chest.h"
#include "game/weapons/WeaponSwitching.h"
#include "game/weapons/gun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

int ChestPrizes::clipsFor(int bullets, int clipSize) {
    // Also keeps a clip size of zero out of the division below.
    if (bullets <= 0 || clipSize <= 0) return 0;
    // Rounds up without a sum that could overflow: 10 bullets in clips of 4 give 9 / 4 + 1 = 3,
    // and 8 give 7 / 4 + 1 = 2.
    return (bullets - 1) / clipSize + 1;
}

void ChestPrizes::onStart() {
    if (prizesBrought) return;
    prizesBrought = true;
    WeaponSwitching* switcher = gameObject().getComponent<WeaponSwitching>();
    // A copy: a withheld model leaves the children.
    const std::vector<Transform*> children = transform().children();
    for (Transform* child : children) {
        GameObject& model = child->gameObject();
        if (isLocked(model.name())) {
            if (switcher) {
                switcher->Withhold(model);
            } else {
                destroy(model);
            }
            // A withheld weapon gets no clips either.
            continue;
        }
        bringWonAmmo(model);
    }
}

bool ChestPrizes::isLocked(const std::string& weapon) const {
    if (std::find(lockedWeapons.begin(), lockedWeapons.end(), weapon) == lockedWeapons.end()) {
        return false;
    }
    // A key that was never written reads as 0, so the weapon stays locked.
    return settings().getInt(weapon + Chest::kUnlockedSuffix, 0) == 0;
}

void ChestPrizes::bringWonAmmo(GameObject& model) {
    gun* firearm = model.getComponent<gun>();
    if (!firearm || firearm->maxAmmo) return;
    int bullets = settings().getInt(model.name() + Chest::kAmmoSuffix, 0);
    // The store is the player's file: a count edited up to the limit must not overflow.
    long long clips =
        static_cast<long long>(firearm->totalClips) + clipsFor(bullets, firearm->clipSize);
    firearm->totalClips =
        static_cast<int>(std::min<long long>(clips, std::numeric_limits<int>::max()));
}

void ChestPrizes::describe(TypeBuilder<ChestPrizes>& t) {
    t.field("lockedWeapons", &ChestPrizes::lockedWeapons);
    t.field("prizesBrought", &ChestPrizes::prizesBrought);
}

}  // namespace ragbox
