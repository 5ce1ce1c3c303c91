/*
 * Adds a fresh random offset to the current position on each call, so repeated calls wander on
 * from wherever the last one ended, with no fixed centre.
 */
#include "game/library/movement/RandomlyMoveFunction.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void RandomlyMoveFunction::RandomMove() {
    transform().setPosition(transform().position() + random().insideUnitSphere() * radius);
}

void RandomlyMoveFunction::describe(TypeBuilder<RandomlyMoveFunction>& t) {
    t.field("radius", &RandomlyMoveFunction::radius)
        .op("RandomMove", &RandomlyMoveFunction::RandomMove);
}

}  // namespace ragbox
