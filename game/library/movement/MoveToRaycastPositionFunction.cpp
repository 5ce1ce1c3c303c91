/*
 * Sets the object's position to a hit's point through an op registered by name, with no frame tick
 * of its own.
 */
#include "game/library/movement/MoveToRaycastPositionFunction.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void MoveToRaycastPositionFunction::MoveToPosition(RaycastHit hit) {
    transform().setPosition(hit.point);
}

void MoveToRaycastPositionFunction::describe(TypeBuilder<MoveToRaycastPositionFunction>& t) {
    t.op("MoveToPosition", &MoveToRaycastPositionFunction::MoveToPosition);
}

}  // namespace ragbox
