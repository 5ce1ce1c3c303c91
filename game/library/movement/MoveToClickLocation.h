#pragma once
// Walks to where the player clicks: a press of pointer button 0 casts a ray from the main
// camera through the pointer against `movementLayer`, and a hit becomes the destination.
// Every frame the object steps straight towards the destination at `movementSpeed`, never
// overshooting, and turns towards it at `rotationSpeed`; once there it stops turning.
//
// Before the first click the destination is the world origin, so the object heads there from
// the first frame. A click that hits nothing keeps the old destination. A click with no main
// camera stops that frame's tick (the engine logs it); frames without a click need none.
// The white development line from the object to its old destination is not drawn: Ragbox has
// no editor view, and the line is a development aid only.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class MoveToClickLocation : public Behaviour {
public:
    /// Units per second towards the destination.
    float movementSpeed = 1;
    /// Degrees per second of turning towards the destination.
    float rotationSpeed = 30;
    /// Layers a click can pick a destination on.
    LayerMask movementLayer{-1};
    /// The destination (internal state).
    Vector3 targetPosition{0};

    void onFrame() override;
    static void describe(TypeBuilder<MoveToClickLocation>& t);

private:
    void pickDestination();
};

}  // namespace ragbox
