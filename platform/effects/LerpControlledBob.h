#pragma once
// Jump bob: dips the camera when the body lands. A plain value the movement controller
// owns; it starts DoBobCycle and subtracts Offset() from the camera's height.
#include "platform/core/Routine.h"
#include "platform/effects/StructFields.h"

namespace ragbox {

class Time;

class LerpControlledBob {
public:
    /// Seconds (game time) of the way down, and again of the way back.
    float BobDuration = 0.2f;
    /// The deepest offset, in scene units.
    float BobAmount = 0.1f;

    /// The current offset: 0 at rest, BobAmount at the bottom of the dip.
    float Offset() const { return offset_; }
    /// Moves the offset from 0 to BobAmount and back to 0, each over BobDuration of `time`.
    Routine DoBobCycle(const Time& time);

    static void describe(StructFields<LerpControlledBob>& s);

private:
    Routine moveOffset(const Time& time, float from, float to);

    float offset_ = 0;
};

template <>
struct FieldCodec<LerpControlledBob> : StructCodec<LerpControlledBob> {};

}  // namespace ragbox
