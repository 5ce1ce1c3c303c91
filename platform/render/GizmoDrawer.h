#pragma once
// Mixed into a component that draws development-view gizmos. The gizmo pass calls
// onDrawGizmos on every enabled drawer of an active object; play never calls it.
namespace ragbox {

class Gizmos;

class GizmoDrawer {
public:
    virtual ~GizmoDrawer() = default;
    /// Draws this component's gizmos into `gizmos`; the pass resets the colour before each.
    virtual void onDrawGizmos(Gizmos& gizmos) = 0;

protected:
    GizmoDrawer() = default;
    GizmoDrawer(const GizmoDrawer&) = default;
    GizmoDrawer& operator=(const GizmoDrawer&) = default;
};

}  // namespace ragbox
