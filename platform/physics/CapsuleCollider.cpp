/*
 * Builds a capsule along one of three axes from a radius and a total height. Setters check their
 * input, store it and report the shape as changed. scaledDimensions() then converts the stored
 * values for a world scale, and both the Bullet shape and the triangle output go through it, so
 * the two share one set of proportions.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/ColliderSetters.h"
#include "platform/physics/ShapeTriangles.h"

namespace ragbox {

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
    t.property("center", &CapsuleCollider::center, &CapsuleCollider::setCenter)
        .property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius)
        .property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight)
        .property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
}

void CapsuleCollider::setCenter(const Vector3& center) {
    if (!colliderInput::finite(*this, "center", center)) return;
    center_ = center;
    shapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
    if (!colliderInput::finite(*this, "radius", radius)) return;
    radius_ = colliderInput::positive(*this, "radius", radius);
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    if (!colliderInput::finite(*this, "height", height)) return;
    // Zero is accepted without a warning, unlike for the radius, because a height too small for
    // its caps still gives a usable sphere.
    height_ = std::max(height, 0.0f);
    shapeChanged();
}

void CapsuleCollider::setDirection(int direction) {
    // direction_ indexes the scale vector in scaledDimensions(), so a value outside 0 to 2 must
    // not be stored.
    if (direction < 0 || direction > 2) {
        log().error("'" + gameObject().path() + "': CapsuleCollider direction " +
                    std::to_string(direction) + " refused; it must be 0 (x), 1 (y) or 2 (z)");
        return;
    }
    direction_ = direction;
    shapeChanged();
}

std::pair<float, float> CapsuleCollider::scaledDimensions(const Vector3& scale) const {
    // The cross-section has to stay round, so the larger of the two sideways scales wins. With
    // radius 0.5, height 2, direction 1 and scale (1, 2, 3), the radius is 0.5 * 3 = 1.5 and the
    // half length 2 * 2 * 0.5 - 1.5 = 0.5.
    float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    float radius = radius_ * across;
    float halfLength = std::max(height_ * scale[direction_] * 0.5f - radius, 0.0f);
    return {radius, halfLength};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vector3& scale) const {
    auto [radius, halfLength] = scaledDimensions(scale);
    // Bullet's capsule height is the distance between the cap centres, so the caps are left out
    // here.
    if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * halfLength);
    if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(radius, 2 * halfLength);
    return std::make_unique<btCapsuleShape>(radius, 2 * halfLength);
}

void CapsuleCollider::appendTriangles(std::vector<Vector3>& vertices,
                                      std::vector<int>& indices) const {
    WorldPlacement placement = worldPlacement(transform());
    auto [radius, halfLength] = scaledDimensions(validScale(placement.scale));
    shapes::appendCapsule(shapePose(placement), radius, halfLength, direction_, vertices, indices);
}

}  // namespace ragbox
