#include "game/library/targeting/RenderBallisticPath.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"

namespace ragbox {

namespace {
// Bullet misses a surface that a ray starts within about its collision margin of (a ray from
// 1 cm above a floor finds nothing), and the arc's short steps often start there. Each step
// after the first therefore casts from this far back along its path; the stretch it casts
// again was the end of the step before, so a hit there is a crossing that step missed.
constexpr float kStepBackoff = 0.05f;
}  // namespace

void RenderBallisticPath::onStart() {
    lineRenderer = gameObject().getComponent<LineRenderer>();
}

void RenderBallisticPath::onFrame() {
    LineRenderer& line = require(lineRenderer, "lineRenderer");
    if (!(timeResolution > 0)) {
        line.setPositionCount(0);
        return;
    }
    int pointCount = static_cast<int>(maxTime / timeResolution);
    line.setPositionCount(pointCount);
    if (maxTime <= 0) return;
    if (!traceArc(line, pointCount)) hideMarker();
}

bool RenderBallisticPath::traceArc(LineRenderer& line, int pointCount) {
    Vector3 velocity = transform().forward() * initialVelocity;
    Vector3 position = transform().position();
    Vector3 gravity = Physics::gravity(engine());
    float elapsed = 0;
    for (int index = 1; elapsed < maxTime && index <= pointCount; ++index) {
        line.setPosition(index - 1, position);
        float backoff = index > 1 ? kStepBackoff : 0;
        Vector3 start = position - vec::normalized(velocity) * backoff;
        RaycastHit hit;
        if (Physics::raycast(engine(), start, velocity, hit,
                             glm::length(velocity) * timeResolution + backoff, layerMask)) {
            line.setPositionCount(index + 1);
            line.setPosition(index, hit.point);
            showMarker(hit.point);
            return true;
        }
        position += velocity * timeResolution;
        velocity += gravity * timeResolution;
        elapsed += timeResolution;
    }
    return false;
}

void RenderBallisticPath::showMarker(const Vector3& point) {
    if (!explosionDisplay) return;
    if (GameObject* marker = explosionDisplayInstance.get()) {
        marker->setActive(true);
        marker->transform().setPosition(point);
        return;
    }
    GameObject& marker = spawn(*explosionDisplay, point, kIdentityRotation);
    explosionDisplayInstance = marker;
    marker.setActive(true);
}

void RenderBallisticPath::hideMarker() {
    if (GameObject* marker = explosionDisplayInstance.get()) marker->setActive(false);
}

void RenderBallisticPath::describe(TypeBuilder<RenderBallisticPath>& t) {
    t.field("explosionDisplay", &RenderBallisticPath::explosionDisplay)
        .field("initialVelocity", &RenderBallisticPath::initialVelocity)
        .field("timeResolution", &RenderBallisticPath::timeResolution)
        .field("maxTime", &RenderBallisticPath::maxTime)
        .field("layerMask", &RenderBallisticPath::layerMask)
        .field("explosionDisplayInstance", &RenderBallisticPath::explosionDisplayInstance)
        .field("lineRenderer", &RenderBallisticPath::lineRenderer);
}

}  // namespace ragbox
