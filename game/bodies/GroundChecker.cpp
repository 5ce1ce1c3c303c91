#include "game/bodies/GroundChecker.h"

#include "game/bodies/Character.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void GroundChecker::onFrame() {
    // One routine per frame tick without ground: several may be pending at once, and every
    // one that still finds no ground repeats the ragdoll switch.
    if (!groundBelow()) startRoutine("Ragdoll", Ragdoll());
}

Routine GroundChecker::Ragdoll() {
    co_await wait::seconds(1);
    if (!groundBelow()) require(Char, "Char").BecomeRagDoll();
}

bool GroundChecker::groundBelow() {
    // Only whether there is ground counts, so the ray stops at the first surface it finds; a
    // lying human's object stays where it fell, over the same floor frame after frame.
    return ground_.hitsAnything(engine(), transform().position(), -axis::up, kReach);
}

void GroundChecker::describe(TypeBuilder<GroundChecker>& t) {
    t.field("Char", &GroundChecker::Char);
    t.routine("Ragdoll", &GroundChecker::Ragdoll);
}

}  // namespace ragbox
