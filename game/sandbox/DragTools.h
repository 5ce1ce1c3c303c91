#pragma once
// What the player can do to a body held by the pointer drag (MouseForce on the same camera):
// the wheel pulls it closer and pushes it away, R held turns it with the pointer's motion
// (the view stands still meanwhile), and the right button freezes it in place (kinematic) and
// lets go. A right click on a body frozen this way, while nothing is held, frees it again; the
// body carries the mark of that (ToolFrozen), so a saved and loaded one is freed alike.
// Every drag (the pose before the pick and after the release), every turn and every freeze
// is one step of the undo history.
#include <functional>
#include <string>
#include <vector>

#include "game/sandbox/PoseSnapshot.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class MouseForce;
class Rigidbody;

class DragTools : public Behaviour {
public:
    /// The drag whose held body the tools act on; the one on this object at start.
    Ref<MouseForce> drag;
    /// Scene units the held body moves away (wheel up) or closer (wheel down) per notch.
    float pushStep = 0.5f;
    /// Nearest and farthest the held body may be pushed, scene units from the camera.
    float minDistance = 0.7f;
    float maxDistance = 30;
    /// Degrees the held body turns per unit of the look axes while R is held.
    float turnDegrees = 4;
    /// Key that turns the held body while held.
    std::string turnKey = "r";

    /// Freezes the held body where it is and lets go of it (the right button; a touch button).
    void FreezeHeld();
    /// Freezes `body` in place (kinematic) or frees it, marking it as the tool's.
    static void setFrozen(Rigidbody& body, bool frozen);

    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void onPhysicsTick() override;
    static void describe(TypeBuilder<DragTools>& t);

private:
    void followDrag();
    void beginDrag(Rigidbody& body);
    void endDrag();
    void pushWithWheel(MouseForce& force);
    void turnWithPointer(MouseForce& force);
    void unfreezeUnderPointer();
    static std::function<void(bool)> freezer(Rigidbody& body, bool freezes);
    static GameObject& thingOf(Rigidbody& body);

    Ref<Rigidbody> held_;
    Ref<GameObject> heldThing_;
    PoseSnapshot before_;
    Quaternion pendingTurn_{1, 0, 0, 0};
};

}  // namespace ragbox
