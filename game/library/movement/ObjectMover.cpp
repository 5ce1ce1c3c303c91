/*
 * Computes the position afresh each frame from the stored centre and the game clock, so rounding
 * errors do not add up and other changes to the position are overwritten.
 */
#include "game/library/movement/ObjectMover.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void ObjectMover::onStart() {
    startPos = transform().position();
}

void ObjectMover::onFrame() {
    // Double precision for the phase: the game clock grows, the product should not round.
    double phase = time().timeAsDouble() * speed;
    // At phase 0 the sine is 0 and the cosine 1, so with secondaryDir (0,0,1) and range 2 the
    // object sits at startPos + (0,0,2).
    Vector3 swing = mainDir * static_cast<float>(std::sin(phase)) +
                    secondaryDir * static_cast<float>(std::cos(phase));
    transform().setPosition(startPos + swing * range);
}

void ObjectMover::describe(TypeBuilder<ObjectMover>& t) {
    t.field("mainDir", &ObjectMover::mainDir)
        .field("secondaryDir", &ObjectMover::secondaryDir)
        .field("range", &ObjectMover::range)
        .field("speed", &ObjectMover::speed)
        .field("startPos", &ObjectMover::startPos);
}

}  // namespace ragbox
