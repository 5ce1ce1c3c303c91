#include "platform/render/Frustum.h"

namespace ragbox {

Frustum::Frustum(const Matrix4& m) {
    // Gribb and Hartmann: each plane is the fourth row of the matrix plus or minus another row.
    Matrix4 t = glm::transpose(m);
    planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (Vector4& p : planes_) {
        float length = glm::length(Vector3(p));
        if (length > 0) p /= length;
    }
}

bool Frustum::intersects(const Bounds& box) const {
    for (const Vector4& p : planes_) {
        Vector3 normal(p);
        // The distance of the box's corner furthest along the plane's normal.
        float reach = glm::dot(glm::abs(normal), box.extents);
        if (glm::dot(normal, box.center) + p.w + reach < 0) return false;
    }
    return true;
}

bool Frustum::intersects(const Vector3& center, float radius) const {
    for (const Vector4& p : planes_) {
        if (glm::dot(Vector3(p), center) + p.w + radius < 0) return false;
    }
    return true;
}

}  // namespace ragbox
