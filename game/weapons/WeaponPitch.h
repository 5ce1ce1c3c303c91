#pragma once
// The bounds of the random pitch that every weapon's shot or swing sound is played at
// (WeaponEffects::playPitched).
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

struct WeaponPitch {
    float lowestPitch = 0.8f;
    float highestPitch = 1.2f;

    /// The pitch fields, in this order, for a weapon type `T`.
    template <class T>
    static void describe(TypeBuilder<T>& t) {
        t.field("lowestPitch", static_cast<float T::*>(&WeaponPitch::lowestPitch))
            .field("highestPitch", static_cast<float T::*>(&WeaponPitch::highestPitch));
    }
};

}  // namespace ragbox
