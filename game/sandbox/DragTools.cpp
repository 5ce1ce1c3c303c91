#include "game/sandbox/DragTools.h"

#include <algorithm>
#include <memory>

#include "game/bodies/Character.h"
#include "game/control/MouseForce.h"
#include "game/control/PointerPick.h"
#include "game/sandbox/EditorSelection.h"
#include "game/sandbox/PoseStep.h"
#include "game/sandbox/SwitchStep.h"
#include "game/sandbox/ToolFrozen.h"
#include "game/sandbox/UndoHistory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Ray.h"

namespace ragbox {

namespace {
constexpr int kRightButton = 1;
}

void DragTools::onStart() {
    if (!drag) drag = gameObject().getComponent<MouseForce>();
}

void DragTools::onFrame() {
    MouseForce* force = drag.get();
    if (!force) return;
    followDrag();
    if (force->selectedRigidbody) {
        pushWithWheel(*force);
        turnWithPointer(*force);
        if (input().getMouseButtonDown(kRightButton)) FreezeHeld();
    } else {
        force->turningHeldBody = false;
        if (input().getMouseButtonDown(kRightButton)) unfreezeUnderPointer();
    }
}

// The drag picks in its own frame tick, which may come after this one: the release is also
// looked for late, so a pick and a release in one frame are both seen.
void DragTools::onLateFrame() {
    followDrag();
}

void DragTools::followDrag() {
    MouseForce* force = drag.get();
    Rigidbody* now = force ? force->selectedRigidbody.get() : nullptr;
    if (now == held_.get() && (now || !heldThing_)) return;
    if (heldThing_) endDrag();
    if (now) beginDrag(*now);
}

GameObject& DragTools::thingOf(Rigidbody& body) {
    if (auto* human = body.gameObject().getComponentInParent<Character>())
        return human->gameObject();
    return body.gameObject();
}

void DragTools::beginDrag(Rigidbody& body) {
    held_ = body;
    GameObject& thing = thingOf(body);
    heldThing_ = thing;
    before_ = PoseSnapshot(thing);
    pendingTurn_ = Quaternion(1, 0, 0, 0);
}

void DragTools::endDrag() {
    GameObject* thing = heldThing_.get();
    held_ = nullptr;
    heldThing_ = nullptr;
    if (MouseForce* force = drag.get()) force->turningHeldBody = false;
    if (!thing) return;
    PoseSnapshot after(*thing);
    UndoHistory* history = UndoHistory::of(engine());
    if (!history || after.sameAs(before_)) return;
    history->record(std::make_unique<PoseStep>("Drag " + EditorSelection::spokenName(*thing),
                                               std::move(before_), std::move(after)));
}

// The drag pulls towards the pointer's point at the pick's depth, so a deeper pick moves the
// point the body is pulled to along the pointer's ray.
void DragTools::pushWithWheel(MouseForce& force) {
    const float notches = input().mouseScrollDelta().y;
    if (notches == 0) return;
    force.selectionDistance =
        std::clamp(force.selectionDistance + notches * pushStep, minDistance, maxDistance);
}

void DragTools::turnWithPointer(MouseForce& force) {
    force.turningHeldBody = input().getKey(turnKey);
    if (!force.turningHeldBody) return;
    const Camera* camera = force.targetCamera.get();
    if (!camera) return;
    const Transform& view = camera->transform();
    const float yaw = input().getAxis("Mouse X") * turnDegrees;
    const float pitch = input().getAxis("Mouse Y") * turnDegrees;
    pendingTurn_ = rotation::angleAxis(-yaw, view.up()) * rotation::angleAxis(pitch, view.right()) *
                   pendingTurn_;
}

// The turn asked for since the last tick is given to the body as its spin for one tick, so it
// turns with the physics (and pushes what it touches) instead of jumping.
void DragTools::onPhysicsTick() {
    Rigidbody* body = held_.get();
    MouseForce* force = drag.get();
    if (!body || !force || !force->turningHeldBody) return;
    const Quaternion turn = glm::normalize(pendingTurn_);
    pendingTurn_ = Quaternion(1, 0, 0, 0);
    const float angle = glm::angle(turn);
    const Vector3 spinAxis = angle > 1e-5f ? glm::axis(turn) : Vector3(0, 1, 0);
    body->setAngularVelocity(spinAxis * (angle / time().fixedDeltaTime()));
}

void DragTools::FreezeHeld() {
    MouseForce* force = drag.get();
    Rigidbody* body = force ? force->selectedRigidbody.get() : nullptr;
    if (!body) return;
    force->selectedRigidbody = nullptr;
    followDrag();  // the drag so far is its own step, before the freeze
    setFrozen(*body, true);
    UndoHistory* history = UndoHistory::of(engine());
    if (!history) return;
    history->record(std::make_unique<SwitchStep>(
        "Freeze " + EditorSelection::spokenName(thingOf(*body)), freezer(*body, true)));
}

// The step outlives this behaviour when the player's body (and camera) is replaced; the mark
// is on the body, so it needs nothing of the tools that made it.
std::function<void(bool)> DragTools::freezer(Rigidbody& body, bool freezes) {
    return [ref = Ref<Rigidbody>(body), freezes](bool applied) {
        if (Rigidbody* b = ref.get()) setFrozen(*b, applied == freezes);
    };
}

void DragTools::setFrozen(Rigidbody& body, bool frozen) {
    body.setIsKinematic(frozen);
    GameObject& object = body.gameObject();
    ToolFrozen* mark = object.getComponent<ToolFrozen>();
    if (frozen && !mark) mark = object.addComponent<ToolFrozen>();
    if (mark) mark->frozen = frozen;
    if (!frozen) body.wakeUp();
}

void DragTools::unfreezeUnderPointer() {
    const MouseForce* force = drag.get();
    const Camera* camera = force ? force->targetCamera.get() : nullptr;
    if (!camera) return;
    RaycastHit hit;
    if (!PointerPick::cast(engine(), camera->screenPointToRay(input().mousePosition()), hit))
        return;
    Rigidbody* body = hit.collider->gameObject().getComponent<Rigidbody>();
    if (!body || !ToolFrozen::holds(body->gameObject())) return;
    setFrozen(*body, false);
    if (UndoHistory* history = UndoHistory::of(engine())) {
        history->record(std::make_unique<SwitchStep>(
            "Unfreeze " + EditorSelection::spokenName(thingOf(*body)), freezer(*body, false)));
    }
}

void DragTools::describe(TypeBuilder<DragTools>& t) {
    t.field("drag", &DragTools::drag)
        .field("pushStep", &DragTools::pushStep)
        .field("minDistance", &DragTools::minDistance)
        .field("maxDistance", &DragTools::maxDistance)
        .field("turnDegrees", &DragTools::turnDegrees)
        .field("turnKey", &DragTools::turnKey)
        .op("FreezeHeld", &DragTools::FreezeHeld);
}

}  // namespace ragbox
