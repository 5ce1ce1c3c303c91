/*
 * Looks the player up lazily and steps towards it each frame, with the cached reference shared by
 * both.
 */
#include "game/library/movement/MoveTowardsPlayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/VectorMath.h"

namespace ragbox {

void MoveTowardsPlayer::onStart() {
    findPlayer();
}

void MoveTowardsPlayer::onFrame() {
    // Retrying before require() lets a player found now be chased in this same frame.
    if (!player) findPlayer();
    GameObject& chased = require(player, "player");
    Transform& own = transform();
    Vector3 direction = vec::normalized(chased.transform().position() - own.position());
    // The step is not clamped: at speed 5 and dt 0.1 it covers 0.5, so a player 0.2 away is passed
    // by 0.3.
    own.setPosition(own.position() + direction * speed * time().deltaTime());
}

void MoveTowardsPlayer::findPlayer() {
    if (player) return;
    if (GameObject* found = scene().findWithTag("Player")) player = *found;
}

void MoveTowardsPlayer::describe(TypeBuilder<MoveTowardsPlayer>& t) {
    t.field("speed", &MoveTowardsPlayer::speed).field("player", &MoveTowardsPlayer::player);
}

}  // namespace ragbox
