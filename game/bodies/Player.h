#pragma once
// The player's blood overlay: a full-screen image that rests at a scene-set colour and
// flashes more opaque for the rest of the frame when the player is hit.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Types.h"

namespace ragbox {

class Image;

class Player : public Behaviour {
public:
    /// The overlay image; required.
    Ref<Image> bloodIMG;
    /// The overlay's resting colour.
    Color color{1, 0, 0, 0};

    /// Raises the overlay's alpha by `amount` (unclamped) until the next frame tick.
    void TakeDamage(float amount);

    void onFrame() override;
    static void describe(TypeBuilder<Player>& t);
};

}  // namespace ragbox
