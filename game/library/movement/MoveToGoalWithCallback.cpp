/*
 * Runs each glide as a coroutine that keeps its own elapsed time, start and goal, so a restart
 * does not reset a glide already under way.
 */
#include "game/library/movement/MoveToGoalWithCallback.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/VectorMath.h"

namespace ragbox {

void MoveToGoalWithCallback::onStart() {
    startRoutine("MoveToGoal", MoveToGoal());
}

void MoveToGoalWithCallback::MoveAgain() {
    startRoutine("MoveToGoal", MoveToGoal());
}

Routine MoveToGoalWithCallback::MoveToGoal() {
    float elapsed = 0;
    Vector3 start = transform().position();
    Vector3 goal = require(target, "target").position();
    // With moveTime 1 and frames of 0.4 s, elapsed becomes 0.4, 0.8 and 1.2, so three steps run. A
    // moveTime of 0 or less skips the loop, so the division never sees zero.
    while (elapsed < moveTime) {
        elapsed += time().deltaTime();
        transform().setPosition(vec::lerp(start, goal, elapsed / moveTime));
        co_await wait::nextFrame();
    }
    transform().setPosition(require(target, "target").position());
    // Raised after the final placement, so listeners find the object at the target.
    atDestinationCallback.invoke();
}

void MoveToGoalWithCallback::describe(TypeBuilder<MoveToGoalWithCallback>& t) {
    t.field("target", &MoveToGoalWithCallback::target)
        .field("moveTime", &MoveToGoalWithCallback::moveTime)
        .field("atDestinationCallback", &MoveToGoalWithCallback::atDestinationCallback)
        .op("MoveAgain", &MoveToGoalWithCallback::MoveAgain)
        .routine("MoveToGoal", &MoveToGoalWithCallback::MoveToGoal);
}

}  // namespace ragbox
