#pragma once
// A box collider: `size` along the object's axes around `center`, both scaled by the object.
#include "platform/physics/Collider.h"

namespace ragbox {

class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center);
    /// Edge lengths; components <= 0 become the smallest size with a logged warning.
    Vector3 size() const { return size_; }
    void setSize(const Vector3& size);

    void appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    static void describe(TypeBuilder<BoxCollider>& t);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;
    Vector3 centerOffset(const Vector3& scale) const override { return scale * center_; }

private:
    Vector3 center_{0};
    Vector3 size_{1};
};

}  // namespace ragbox
