/*
 * Registers the Waypoints member as a field under its own name.
 */
#include "game/library/movement/PatrolLayer.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void PatrolLayer::describe(TypeBuilder<PatrolLayer>& t) {
    t.field("Waypoints", &PatrolLayer::Waypoints);
}

}  // namespace ragbox
