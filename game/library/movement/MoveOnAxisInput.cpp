/*
 * Builds a direction from two input axes and steps the object along it, scaled by speed and frame
 * time.
 */
#include "game/library/movement/MoveOnAxisInput.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/math/VectorMath.h"

namespace ragbox {

void MoveOnAxisInput::onFrame() {
    Vector3 stick = axis::right * input().getAxis(horizontalAxis) +
                    axis::forward * input().getAxis(verticalAxis);
    Transform& own = transform();
    // Normalising keeps diagonals from being faster: a stick at (1, 1) becomes about (0.71, 0.71),
    // which has length 1.
    own.setPosition(own.position() + vec::normalized(stick) * speed * time().deltaTime());
}

void MoveOnAxisInput::describe(TypeBuilder<MoveOnAxisInput>& t) {
    t.field("horizontalAxis", &MoveOnAxisInput::horizontalAxis)
        .field("verticalAxis", &MoveOnAxisInput::verticalAxis)
        .field("speed", &MoveOnAxisInput::speed);
}

}  // namespace ragbox
