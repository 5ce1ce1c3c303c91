/*
 * Draws the arrow as up to three lines: the shaft first, then two barbs built from the vector's
 * direction and the camera's forward axis.
 */
#include "game/library/targeting/DrawPositionVectorGizmo.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/render/Gizmos.h"

namespace ragbox {

void DrawPositionVectorGizmo::onDrawGizmos(Gizmos& gizmos) {
    gizmos.color = color;
    Vector3 tip = transform().position();
    Transform* parent = transform().parent();
    bool local = showLocalPosition && parent;
    gizmos.drawLine(local ? parent->position() : Vector3(0), tip);
    Vector3 d = local ? transform().localPosition() : tip;
    Camera* camera = Camera::current(engine());
    if (!camera) return;
    Vector3 n = vec::normalized(d);
    Vector3 f = camera->transform().forward();
    float length = arrowHeadLength;
    // The cross product is perpendicular to both the shaft and the view. For n = (1, 0, 0), f =
    // (0, 0, 1) and length 0.25 the barb ends at tip + (-0.25, -0.25, 0).
    gizmos.drawLine(tip, tip + vec::normalized(glm::cross(n, f)) * length - n * length);
    // Swapping the operands flips the side, giving tip + (-0.25, 0.25, 0).
    gizmos.drawLine(tip, tip + vec::normalized(glm::cross(f, n)) * length - n * length);
}

void DrawPositionVectorGizmo::describe(TypeBuilder<DrawPositionVectorGizmo>& t) {
    t.field("color", &DrawPositionVectorGizmo::color)
        .field("arrowHeadLength", &DrawPositionVectorGizmo::arrowHeadLength)
        .field("showLocalPosition", &DrawPositionVectorGizmo::showLocalPosition);
}

}  // namespace ragbox
