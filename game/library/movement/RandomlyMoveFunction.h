#pragma once
// Jumps by a random offset when told to: RandomMove() moves the object by a point drawn
// uniformly inside the unit ball, times `radius`. Nothing calls it on its own; wire it to an
// event (a button, a timer, a raycast announcer).
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class RandomlyMoveFunction : public Behaviour {
public:
    /// The largest jump.
    float radius = 1;

    /// Moves by a random point inside a ball of `radius`.
    void RandomMove();
    static void describe(TypeBuilder<RandomlyMoveFunction>& t);
};

}  // namespace ragbox
