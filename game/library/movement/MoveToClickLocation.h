#pragma once
// Walks to where the player clicks: a press of pointer button 0 casts a ray from the main
// camera through the pointer against `movementLayer`, and a hit becomes the destination.
// Every frame the object steps straight towards the destination at `movementSpeed`, never
// overshooting, and turns towards it at `rotationSpeed`; once there it stops turning.
//
// Before the first click the destination is the world origin, so the object heads there from
// the first frame. A click that hits nothing keeps the old destination. A click with no main
// camera stops that frame's tick (the engine logs it); frames without a click need none.
// Each new destination leaves a white development line from where the object stood to the
// old destination, shown for one second of game time in a development view's gizmo pass.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/GizmoDrawer.h"
#include "platform/render/GizmoLine.h"

namespace ragbox {

class MoveToClickLocation : public Behaviour, public GizmoDrawer {
public:
    /// Units per second towards the destination.
    float movementSpeed = 1;
    /// Degrees per second of turning towards the destination.
    float rotationSpeed = 30;
    /// Layers a click can pick a destination on.
    LayerMask movementLayer{-1};
    /// The destination (internal state).
    Vector3 targetPosition{0};

    /// How long a development line stays, in seconds of game time.
    static constexpr float kLineSeconds = 1;

    void onFrame() override;
    void onDrawGizmos(Gizmos& gizmos) override;
    static void describe(TypeBuilder<MoveToClickLocation>& t);

private:
    struct HeldLine {
        GizmoLine line;
        double until;
    };
    void pickDestination();
    void holdLine(const Vector3& from, const Vector3& to);

    std::vector<HeldLine> heldLines_;
};

}  // namespace ragbox
