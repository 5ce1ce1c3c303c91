/*
 * Wears a prop's health down by contact speed until it breaks, once. The start step must find the
 * rigid body first, since breaking requires it.
 */
#include "game/bodies/ObjectDamage.h"

#include <glm/geometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void ObjectDamage::onStart() {
    source_ = gameObject().getComponent<AudioSource>();
    // Replaces any value rigid already held.
    rigid = gameObject().getComponent<Rigidbody>();
}

void ObjectDamage::onContactBegan(const Collision& collision) {
    // Unlike a body part, a prop has no resistance divisor and no tag exceptions.
    if (!damageOnCollision || broken) return;
    float speed = glm::length(collision.relativeVelocity);
    if (speed <= minMagnitude) return;
    // With the defaults, a contact at speed 20 costs 10 health, so ten of them break the prop,
    // while one at exactly 5 costs nothing.
    health -= 0.5f * speed;
    if (health <= 0) breakLoose();
}

void ObjectDamage::breakLoose() {
    require(rigid, "rigid").setIsKinematic(false);
    // Set before the event is raised, so listeners already see the prop as broken.
    broken = true;
    onDeath.invoke();
}

void ObjectDamage::describe(TypeBuilder<ObjectDamage>& t) {
    t.field("health", &ObjectDamage::health)
        .field("minMagnitude", &ObjectDamage::minMagnitude)
        .field("damageOnCollision", &ObjectDamage::damageOnCollision)
        .field("broken", &ObjectDamage::broken)
        .field("onDeath", &ObjectDamage::onDeath)
        .field("rigid", &ObjectDamage::rigid);
}

}  // namespace ragbox
