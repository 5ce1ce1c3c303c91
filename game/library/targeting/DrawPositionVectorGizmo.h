#pragma once
// A development-view arrow showing this object's position vector: a shaft from the parent's
// world position (or, with `showLocalPosition` off or no parent, the world origin) to the
// object, and a two-barbed head at the object opened in the plane facing the view's camera.
// Drawn only in the gizmo pass (GizmoPass); play draws nothing.
//
// In the local case the head points along the local position, in the parent's axes, while
// the shaft is in world space, so under a turned parent the two disagree on purpose: the
// head shows the vector the object stores. With no camera being drawn only the shaft is
// drawn; a zero position vector, or one along the camera's view, gives no head direction and
// its barbs fall back onto the shaft rather than turning into undefined points.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/GizmoDrawer.h"

namespace ragbox {

class DrawPositionVectorGizmo : public Behaviour, public GizmoDrawer {
public:
    /// Colour of the arrow.
    Color color{0, 1, 0, 1};
    /// Length of each barb of the head, along the shaft and across it.
    float arrowHeadLength = 0.25f;
    /// Measure from the parent (true) or from the world origin.
    bool showLocalPosition = true;

    void onDrawGizmos(Gizmos& gizmos) override;
    static void describe(TypeBuilder<DrawPositionVectorGizmo>& t);
};

}  // namespace ragbox
