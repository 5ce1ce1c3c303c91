/*
 * Turns a hard contact into a delayed call of Explode, which spawns the explosion. Two flags steer
 * it: fuseLit keeps the fuse from being lit twice, and triggered ends everything, since contacts
 * and calls that come after the blast return at once.
 */
#include "game/weapons/Bomb.h"

#include <glm/geometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collision.h"

namespace ragbox {

void Bomb::onStart() {
    showFuse(fuseLit && !triggered);
}

void Bomb::onContactBegan(const Collision& collision) {
    // The speed must exceed the limit: with minCollision at 10, a contact at exactly 10 does
    // nothing.
    if (triggered || glm::length(collision.relativeVelocity) <= minCollision) return;
    // Every hard contact lights a fuse of its own; Explode() acting once makes the first
    // one to burn down the only one that counts.
    invoke("Explode", timeUntilBoom);
    lightFuse();
}

void Bomb::lightFuse() {
    if (fuseLit) return;
    fuseLit = true;
    showFuse(true);
}

void Bomb::showFuse(bool burning) {
    if (GameObject* glow = fuse.get()) glow->setActive(burning);
    AudioSource* click = fuseSound.get();
    if (!click) return;
    // A click that is already sounding is left to run on instead of being started again.
    if (burning && !click->isPlaying()) click->play();
    if (!burning) click->stop();
}

void Bomb::Explode() {
    // Contacts at 0 s and 2 s with a 5 s fuse bring calls at 5 s and 7 s; the second one ends
    // here.
    if (triggered) return;
    triggered = true;
    fuseLit = false;
    showFuse(false);
    log().info("BOOM");
    const GameObject& explosion = require(explosionGO, "explosionGO");
    spawn(explosion, transform().position(), transform().rotation());
}

void Bomb::describe(TypeBuilder<Bomb>& t) {
    t.field("triggered", &Bomb::triggered)
        .field("minCollision", &Bomb::minCollision)
        .field("timeUntilBoom", &Bomb::timeUntilBoom)
        .field("explosionGO", &Bomb::explosionGO)
        .field("fuse", &Bomb::fuse)
        .field("fuseSound", &Bomb::fuseSound)
        .field("fuseLit", &Bomb::fuseLit)
        .op("Explode", &Bomb::Explode);
}

}  // namespace ragbox
