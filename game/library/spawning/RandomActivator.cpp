/*
 * Draws one index at the start step and activates that entry alone.
 */
#include "game/library/spawning/RandomActivator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void RandomActivator::onStart() {
    if (OBJs.empty()) throw MissingReference("no entries in 'OBJs'");
    // The upper bound is exclusive: with 3 entries the pick is 0, 1 or 2.
    int pick = random().range(0, static_cast<int>(OBJs.size()));
    require(OBJs[pick], "OBJs").setActive(true);
}

void RandomActivator::describe(TypeBuilder<RandomActivator>& t) {
    t.field("OBJs", &RandomActivator::OBJs);
}

}  // namespace ragbox
