#pragma once
// A capsule collider: total `height` (caps included) along `direction` (0 = x, 1 = y, 2 = z)
// and `radius`, around `center`. A height below twice the radius gives a sphere.
#include "platform/physics/Collider.h"

namespace ragbox {

class CapsuleCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center);
    /// Values <= 0 become the smallest radius with a logged warning.
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    /// Axis of the capsule: 0 = x, 1 = y, 2 = z; other values are refused with an error.
    int direction() const { return direction_; }
    void setDirection(int direction);

    void appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    static void describe(TypeBuilder<CapsuleCollider>& t);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;
    Vector3 centerOffset(const Vector3& scale) const override { return scale * center_; }

private:
    /// Radius and half length of the straight part for a world scale.
    std::pair<float, float> scaledDimensions(const Vector3& scale) const;

    Vector3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace ragbox
