/*
 * Filters trigger events by object name and passes entry and exit on as true and false, keeping no
 * state in between.
 */
#include "game/bodies/ConcreteZone.h"

#include "game/bodies/PlayerMovement.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider.h"

namespace ragbox {

void ConcreteZone::onTriggerEntered(Collider& other) {
    if (isController(other)) require(Char, "Char").setOnConcrete(true);
}

void ConcreteZone::onTriggerExited(Collider& other) {
    if (isController(other)) require(Char, "Char").setOnConcrete(false);
}

// Looks up Char for every collider, so it must be set before anything touches the zone.
bool ConcreteZone::isController(const Collider& other) const {
    return other.name() == require(Char, "Char").name();
}

void ConcreteZone::describe(TypeBuilder<ConcreteZone>& t) {
    t.field("Char", &ConcreteZone::Char);
}

}  // namespace ragbox
