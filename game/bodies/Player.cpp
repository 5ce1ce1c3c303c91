/*
 * Rewrites the overlay's whole colour in each frame tick, which wipes out the alpha that hits have
 * added.
 */
#include "game/bodies/Player.h"

#include "platform/core/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace ragbox {

void Player::onFrame() {
    require(bloodIMG, "bloodIMG").color = color;
}

void Player::TakeDamage(float amount) {
    // Hits between two ticks add up: two of 0.2 raise the alpha by 0.4.
    require(bloodIMG, "bloodIMG").color.a += amount;
}

void Player::describe(TypeBuilder<Player>& t) {
    t.field("bloodIMG", &Player::bloodIMG).field("color", &Player::color);
    t.op("TakeDamage", &Player::TakeDamage);
}

}  // namespace ragbox
