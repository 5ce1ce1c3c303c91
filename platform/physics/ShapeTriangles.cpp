#include "platform/physics/ShapeTriangles.h"

#include <algorithm>
#include <cmath>

namespace ragbox::shapes {
namespace {

// Rings and segments of the sphere approximation: coarse, since navigation meshes only need
// the footprint of round obstacles.
constexpr int kRings = 6;
constexpr int kSegments = 12;

void appendQuad(const Vector3& center, const Vector3& u, const Vector3& v,
                std::vector<Vector3>& vertices, std::vector<int>& indices) {
    int base = static_cast<int>(vertices.size());
    vertices.push_back(center - u - v);
    vertices.push_back(center + u - v);
    vertices.push_back(center + u + v);
    vertices.push_back(center - u + v);
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

// Flips any triangle from `first` on that faces towards the capsule's axis segment.
void orientOutwards(size_t first, const Vector3& a, const Vector3& b,
                    std::vector<Vector3>& vertices, std::vector<int>& indices) {
    Vector3 segment = b - a;
    float lengthSquared = glm::dot(segment, segment);
    for (size_t i = first; i + 2 < indices.size(); i += 3) {
        const Vector3& p0 = vertices[indices[i]];
        const Vector3& p1 = vertices[indices[i + 1]];
        const Vector3& p2 = vertices[indices[i + 2]];
        Vector3 centroid = (p0 + p1 + p2) / 3.0f;
        float t = lengthSquared > 0 ? glm::dot(centroid - a, segment) / lengthSquared : 0;
        Vector3 onAxis = a + segment * std::clamp(t, 0.0f, 1.0f);
        if (glm::dot(glm::cross(p1 - p0, p2 - p0), centroid - onAxis) < 0) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
    }
}

// Point of a capsule along +y: rings run from the top pole to the bottom pole, the upper
// half shifted up and the lower half down by the straight part.
Vector3 capsulePoint(int ring, int segment, float radius, float halfLength) {
    float polar = glm::pi<float>() * static_cast<float>(ring) / kRings;
    float azimuth = glm::two_pi<float>() * static_cast<float>(segment) / kSegments;
    float y = radius * std::cos(polar) + (ring * 2 < kRings ? halfLength : -halfLength);
    float r = radius * std::sin(polar);
    return Vector3(r * std::cos(azimuth), y, r * std::sin(azimuth));
}

Quaternion axisFromY(int axis) {
    if (axis == 0) return glm::angleAxis(-glm::half_pi<float>(), Vector3(0, 0, 1));
    if (axis == 2) return glm::angleAxis(glm::half_pi<float>(), Vector3(1, 0, 0));
    return kIdentityRotation;
}

}  // namespace

void appendBox(const Pose& pose, const Vector3& halfExtents, std::vector<Vector3>& vertices,
               std::vector<int>& indices) {
    Vector3 x = pose.rotation * Vector3(halfExtents.x, 0, 0);
    Vector3 y = pose.rotation * Vector3(0, halfExtents.y, 0);
    Vector3 z = pose.rotation * Vector3(0, 0, halfExtents.z);
    const Vector3& c = pose.position;
    // Each face's two edge vectors are ordered so that their cross product points out.
    appendQuad(c + x, y, z, vertices, indices);
    appendQuad(c - x, z, y, vertices, indices);
    appendQuad(c + y, z, x, vertices, indices);
    appendQuad(c - y, x, z, vertices, indices);
    appendQuad(c + z, x, y, vertices, indices);
    appendQuad(c - z, y, x, vertices, indices);
}

void appendCapsule(const Pose& pose, float radius, float halfLength, int axis,
                   std::vector<Vector3>& vertices, std::vector<int>& indices) {
    Pose placed{pose.position, pose.rotation * axisFromY(axis)};
    int base = static_cast<int>(vertices.size());
    size_t firstIndex = indices.size();
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int s = 0; s < kSegments; ++s) {
            vertices.push_back(placed.apply(capsulePoint(ring, s, radius, halfLength)));
        }
    }
    for (int ring = 0; ring < kRings; ++ring) {
        for (int s = 0; s < kSegments; ++s) {
            int a = base + ring * kSegments + s;
            int b = base + ring * kSegments + (s + 1) % kSegments;
            int c = a + kSegments;
            int d = b + kSegments;
            for (int i : {a, c, d, a, d, b}) indices.push_back(i);
        }
    }
    Vector3 top = placed.apply(Vector3(0, halfLength, 0));
    Vector3 bottom = placed.apply(Vector3(0, -halfLength, 0));
    orientOutwards(firstIndex, bottom, top, vertices, indices);
}

}  // namespace ragbox::shapes
