#pragma once
// Previews the arc of a projectile fired along the object's forward axis at
// `initialVelocity`: the line renderer on this object gets one point per `timeResolution`
// seconds of flight for `maxTime` seconds, and when the arc meets a collider the line ends
// exactly on the surface and the impact marker (a copy of `explosionDisplay`, made once and
// then reused) stands there. In frames whose arc hits nothing the marker is hidden.
//
// Steps are explicit Euler, position first with the old velocity, so the preview follows the
// same discrete path every frame. The point count is maxTime / timeResolution, truncated;
// when maxTime is not a whole multiple of timeResolution the walk stops at that count instead
// of adding a point, so nothing past the count is ever written. A hit adds its surface point
// as the one last vertex. A non-positive `timeResolution` draws nothing (an arc of no steps
// would never end).
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class LineRenderer;

class RenderBallisticPath : public Behaviour {
public:
    /// Template of the impact marker; without one no marker is shown.
    Ref<GameObject> explosionDisplay;
    /// Muzzle speed along the forward axis, units per second.
    float initialVelocity = 10;
    /// Seconds of flight between two points of the line.
    float timeResolution = 0.02f;
    /// Seconds of flight previewed.
    float maxTime = 10;
    /// Layers the arc can hit.
    LayerMask layerMask{-1};
    /// The marker copy, made at the first impact (internal state).
    Ref<GameObject> explosionDisplayInstance;
    /// The line on this object, found at the start step (required).
    Ref<LineRenderer> lineRenderer;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<RenderBallisticPath>& t);

private:
    /// Walks the arc into `line`; true when it met a collider.
    bool traceArc(LineRenderer& line, int pointCount);
    void showMarker(const Vector3& point);
    void hideMarker();
};

}  // namespace ragbox
