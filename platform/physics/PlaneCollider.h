#pragma once
// Flat static ground: a rectangle of `size` (x and z, scaled by the object) in the object's
// x-z plane, facing its up axis. It is solid for a unit below the surface, so fast bodies
// cannot tunnel through it.
#include "platform/physics/Collider.h"

namespace ragbox {

class PlaneCollider final : public Collider {
public:
    /// Thickness of the solid part below the surface, in world units.
    static constexpr float kThickness = 1.0f;

    /// Extent along the object's x and z axes; components <= 0 become the smallest size.
    Vector2 size() const { return size_; }
    void setSize(const Vector2& size);

    void appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    static void describe(TypeBuilder<PlaneCollider>& t);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;
    Vector3 centerOffset(const Vector3& scale) const override;

private:
    Vector3 halfExtents(const Vector3& scale) const;

    Vector2 size_{10, 10};
};

}  // namespace ragbox
