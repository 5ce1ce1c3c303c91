#include "game/weapons/Bomb.h"

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collision.h"

namespace ragbox {

void Bomb::onContactBegan(const Collision& collision) {
    if (triggered || glm::length(collision.relativeVelocity) <= minCollision) return;
    // Every hard contact lights a fuse of its own; Explode() acting once makes the first
    // one to burn down the only one that counts.
    invoke("Explode", timeUntilBoom);
}

void Bomb::Explode() {
    if (triggered) return;
    triggered = true;
    log().info("BOOM");
    const GameObject& explosion = require(explosionGO, "explosionGO");
    spawn(explosion, transform().position(), transform().rotation());
}

void Bomb::describe(TypeBuilder<Bomb>& t) {
    t.field("triggered", &Bomb::triggered)
        .field("minCollision", &Bomb::minCollision)
        .field("timeUntilBoom", &Bomb::timeUntilBoom)
        .field("explosionGO", &Bomb::explosionGO)
        .op("Explode", &Bomb::Explode);
}

}  // namespace ragbox
