#pragma once
// Glides from where it stands to `target` in `moveTime` seconds and then raises
// `atDestinationCallback`. The glide (the routine "MoveToGoal") starts at the start step and
// again at each MoveAgain(), so movers can be chained through each other's callbacks.
//
// The goal is read once when a glide starts; the last step lands on the target's position as
// it is then, so a target that moved during the glide is still reached exactly (with a jump).
// The event comes one frame after the interpolation reached the end; with `moveTime` <= 0 the
// object jumps and the event is raised at once. MoveAgain() during a glide starts a second
// glide beside the first; both write the position every frame. A glide that finds no
// `target` (at its start or its end) is logged by the engine and ends without the event;
// MoveAgain() tries again.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class MoveToGoalWithCallback : public Behaviour {
public:
    /// Where the glide goes; required.
    Ref<Transform> target;
    /// Seconds of game time a glide takes.
    float moveTime = 1;
    /// Raised when a glide has arrived.
    Event atDestinationCallback;

    void onStart() override;
    /// Starts another glide from the current position to the current target.
    void MoveAgain();
    /// One glide, as described above.
    Routine MoveToGoal();
    static void describe(TypeBuilder<MoveToGoalWithCallback>& t);
};

}  // namespace ragbox
