/*
 * Each frame reads the upper face and then follows the body's sleep state, while onGui draws the
 * latest number. `currentValue` and `rollComplete` carry over between frames. The number is
 * refreshed while the die is still rolling, so it can change until the body sleeps.
 */
#include "game/library/persistence/DisplayCurrentDieValue.h"

#include <string>

#include "game/library/persistence/DieValue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Gui.h"

namespace ragbox {

void DisplayCurrentDieValue::onFrame() {
    readUpperFace();
    // Looked up after the face is read, so `currentValue` is still updated in a frame where the
    // missing body throws.
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!body) throw MissingReference("missing component 'Rigidbody'");
    trackRest(*body);
}

void DisplayCurrentDieValue::readUpperFace() {
    RaycastHit hit;
    if (!Physics::raycast(engine(), transform().position(), axis::up, hit, Physics::kInfinity,
                          dieValueColliderLayer)) {
        return;
    }
    // The face is the struck collider's own object, not the die that carries the body.
    if (auto* face = hit.collider->gameObject().getComponent<DieValue>())
        currentValue = face->value;
}

void DisplayCurrentDieValue::trackRest(const Rigidbody& body) {
    // A sleeping body with the flag already set matches neither branch. The sequence asleep,
    // asleep, awake, asleep therefore logs twice: on the first frame and on the last.
    if (body.isSleeping() && !rollComplete) {
        rollComplete = true;
        log().info(kRestLine);
    } else if (!body.isSleeping()) {
        rollComplete = false;
    }
}

void DisplayCurrentDieValue::onGui() {
    Gui::label(engine(), std::to_string(currentValue));
}

void DisplayCurrentDieValue::describe(TypeBuilder<DisplayCurrentDieValue>& t) {
    t.field("dieValueColliderLayer", &DisplayCurrentDieValue::dieValueColliderLayer)
        .field("currentValue", &DisplayCurrentDieValue::currentValue)
        .field("rollComplete", &DisplayCurrentDieValue::rollComplete);
}

}  // namespace ragbox
