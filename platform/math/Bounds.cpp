/*
 * Builds, grows and transforms boxes held as centre and half size. Growing takes the min and max
 * corners, widens them and goes back through fromMinMax, which recomputes both fields.
 */
#include "platform/math/Bounds.h"

#include <cmath>

namespace ragbox {

Bounds Bounds::fromMinMax(const Vector3& lo, const Vector3& hi) {
    // The abs keeps extents non-negative when corners come swapped: lo 4 and hi 2 on an axis give
    // centre 3, extent 1.
    return {(lo + hi) * 0.5f, glm::abs(hi - lo) * 0.5f};
}

void Bounds::encapsulate(const Vector3& point) {
    *this = fromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other) {
    *this = fromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::contains(const Vector3& point) const {
    Vector3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

Bounds Bounds::transformed(const Matrix4& matrix) const {
    // Arvo's method: the world extents are the local extents through |rotation-scale|.
    Vector3 worldCenter = Vector3(matrix * Vector4(center, 1.0f));
    glm::mat3 absolute(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])),
                       glm::abs(Vector3(matrix[2])));
    return {worldCenter, absolute * extents};
}

}  // namespace ragbox
