/*
 * Supplies a sphere in two forms, a Bullet shape for collision and a triangle surface, both sized
 * by scaledRadius() so that they agree. Setters check their input first and call shapeChanged()
 * after storing it.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/TypeBuilder.h"
#include "platform/physics/ColliderSetters.h"
#include "platform/physics/ShapeTriangles.h"

namespace ragbox {

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
    t.property("center", &SphereCollider::center, &SphereCollider::setCenter)
        .property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

void SphereCollider::setCenter(const Vector3& center) {
    if (!colliderInput::finite(*this, "center", center)) return;
    center_ = center;
    shapeChanged();
}

void SphereCollider::setRadius(float radius) {
    // Non-finite input leaves the old radius in place, so positive() only has to deal with finite
    // numbers.
    if (!colliderInput::finite(*this, "radius", radius)) return;
    radius_ = colliderInput::positive(*this, "radius", radius);
    shapeChanged();
}

float SphereCollider::scaledRadius(const Vector3& scale) const {
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 under scale (1, 3, 2) becomes
    // 1.5.
    return radius_ * std::max({scale.x, scale.y, scale.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(scaledRadius(scale));
}

void SphereCollider::appendTriangles(std::vector<Vector3>& vertices,
                                     std::vector<int>& indices) const {
    WorldPlacement placement = worldPlacement(transform());
    float radius = scaledRadius(validScale(placement.scale));
    // A capsule with no straight part is a sphere; axis 1 is y, which needs no extra turn.
    shapes::appendCapsule(shapePose(placement), radius, 0, 1, vertices, indices);
}

}  // namespace ragbox
