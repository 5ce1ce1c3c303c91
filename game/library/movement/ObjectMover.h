#pragma once
// Oscillates about where it started on two axes: along `mainDir` with the sine and along
// `secondaryDir` with the cosine of the game clock times `speed`, both scaled by `range`.
// Perpendicular axes of equal length trace a circle; one zero axis gives a swing on a line.
// The position follows the game clock, so it pauses with the time scale and two movers with
// the same settings move in step.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ObjectMover : public Behaviour {
public:
    /// Axis of the sine part.
    Vector3 mainDir{0};
    /// Axis of the cosine part.
    Vector3 secondaryDir{0};
    /// Amplitude along both axes.
    float range = 1;
    /// Radians of phase per second of game time.
    float speed = 1;
    /// The centre of the motion: the position at start.
    Vector3 startPos{0};

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<ObjectMover>& t);
};

}  // namespace ragbox
