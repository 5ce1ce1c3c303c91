#pragma once
// A sphere collider of `radius` around `center`; the radius scales with the largest axis.
#include "platform/physics/Collider.h"

namespace ragbox {

class SphereCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center);
    /// Values <= 0 become the smallest radius with a logged warning.
    float radius() const { return radius_; }
    void setRadius(float radius);

    void appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    static void describe(TypeBuilder<SphereCollider>& t);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;
    Vector3 centerOffset(const Vector3& scale) const override { return scale * center_; }

private:
    float scaledRadius(const Vector3& scale) const;

    Vector3 center_{0};
    float radius_ = 0.5f;
};

}  // namespace ragbox
