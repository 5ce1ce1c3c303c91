/*
 * Builds flat ground as a box whose top face lies in the object's plane. The collision shape and
 * the exported triangles share halfExtents(), so they agree in size for the same scale.
 */
#include "platform/physics/PlaneCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/TypeBuilder.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderSetters.h"
#include "platform/physics/ShapeTriangles.h"

namespace ragbox {

void PlaneCollider::describe(TypeBuilder<PlaneCollider>& t) {
    t.property("size", &PlaneCollider::size, &PlaneCollider::setSize);
}

void PlaneCollider::setSize(const Vector2& size) {
    // The size travels as x and z of a vector, with a harmless 1 for y, to pass the shared
    // three-component checks.
    Vector3 asVector(size.x, 1, size.y);
    if (!colliderInput::finite(*this, "size", asVector)) return;
    Vector3 valid = colliderInput::positive(*this, "size", asVector);
    size_ = Vector2(valid.x, valid.z);
    shapeChanged();
}

Vector3 PlaneCollider::halfExtents(const Vector3& scale) const {
    // Thickness ignores the y scale: size 10 by 10 at scale (2, 5, 3) gives half extents (10, 0.5,
    // 15).
    return Vector3(size_.x * scale.x, kThickness, size_.y * scale.z) * 0.5f;
}

Vector3 PlaneCollider::centerOffset(const Vector3& scale) const {
    (void)scale;
    // Lowers the box by half its thickness, so it spans -1 to 0 along the up axis.
    return Vector3(0, -kThickness * 0.5f, 0);
}

std::unique_ptr<btCollisionShape> PlaneCollider::makeShape(const Vector3& scale) const {
    return std::make_unique<btBoxShape>(bt::toBt(halfExtents(scale)));
}

void PlaneCollider::appendTriangles(std::vector<Vector3>& vertices,
                                    std::vector<int>& indices) const {
    WorldPlacement placement = worldPlacement(transform());
    Vector3 scale = validScale(placement.scale);
    shapes::appendBox(shapePose(placement), halfExtents(scale), vertices, indices);
}

}  // namespace ragbox
