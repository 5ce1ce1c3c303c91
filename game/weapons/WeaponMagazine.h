#pragma once
// The ammunition that the firearms count (the player's gun and the fighters' eventGun), as
// fields a scene sets: spare clips, the cartridges left in the current clip, the size of a
// full clip and the first wait of a reload. Each gun spends and reloads it by its own rules.
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

struct WeaponMagazine {
    /// Spare clips and the cartridges left in the current clip.
    int totalClips = 0;
    int clipLeft = 0;
    int clipSize = 10;
    /// First wait of a reload, in seconds.
    float reloadTime = 4;
    /// Unlimited ammunition: cartridges are never used up.
    bool maxAmmo = false;

    /// The magazine's fields, in this order, for a weapon type `T`.
    template <class T>
    static void describe(TypeBuilder<T>& t) {
        t.field("totalClips", static_cast<int T::*>(&WeaponMagazine::totalClips))
            .field("clipLeft", static_cast<int T::*>(&WeaponMagazine::clipLeft))
            .field("clipSize", static_cast<int T::*>(&WeaponMagazine::clipSize))
            .field("reloadTime", static_cast<float T::*>(&WeaponMagazine::reloadTime))
            .field("maxAmmo", static_cast<bool T::*>(&WeaponMagazine::maxAmmo));
    }
};

}  // namespace ragbox
