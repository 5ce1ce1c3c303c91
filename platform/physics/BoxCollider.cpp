/*
 * Turns a box's centre and edge lengths, filtered for bad numbers on the way in, into a Bullet
 * shape and into triangles, both from the same halved, scaled size.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/TypeBuilder.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderSetters.h"
#include "platform/physics/ShapeTriangles.h"

namespace ragbox {

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    t.property("center", &BoxCollider::center, &BoxCollider::setCenter)
        .property("size", &BoxCollider::size, &BoxCollider::setSize);
}

void BoxCollider::setCenter(const Vector3& center) {
    if (!colliderInput::finite(*this, "center", center)) return;
    center_ = center;
    shapeChanged();
}

void BoxCollider::setSize(const Vector3& size) {
    // A non-finite size is refused before the positive check, so the old size stays and no rebuild
    // is triggered.
    if (!colliderInput::finite(*this, "size", size)) return;
    size_ = colliderInput::positive(*this, "size", size);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vector3& scale) const {
    // btBoxShape takes half extents: an edge of 2 on an axis scaled by 3 gives 2 * 3 * 0.5 = 3.
    return std::make_unique<btBoxShape>(bt::toBt(size_ * scale * 0.5f));
}

void BoxCollider::appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    WorldPlacement placement = worldPlacement(transform());
    Vector3 scale = validScale(placement.scale);
    shapes::appendBox(shapePose(placement), size_ * scale * 0.5f, vertices, indices);
}

}  // namespace ragbox
