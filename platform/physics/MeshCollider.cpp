/*
 * Turns vertex and index lists into a Bullet triangle mesh shape, and can also append the same
 * triangles in world space to lists the caller owns. The setters store new data and call
 * shapeChanged; indices are checked against vertices only when makeShape runs validMesh, since the
 * two lists are set one at a time and may disagree in between.
 */
#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/BulletConvert.h"

namespace ragbox {
namespace {

/// The mesh data must outlive the shape that indexes it, so the shape owns it.
struct MeshData {
    std::unique_ptr<btTriangleMesh> mesh;
};

// MeshData must stay the first base: bases are built in order and destroyed in reverse, so the
// mesh exists before the Bullet shape reads it and is freed after the shape is gone.
class OwningMeshShape final : private MeshData, public btBvhTriangleMeshShape {
public:
    explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : MeshData{std::move(mesh)}, btBvhTriangleMeshShape(MeshData::mesh.get(), true) {}
};

}  // namespace

void MeshCollider::describe(TypeBuilder<MeshCollider>& t) {
    t.property("vertices", &MeshCollider::vertices, &MeshCollider::setVertices)
        .property("triangles", &MeshCollider::triangles, &MeshCollider::setTriangles);
}

void MeshCollider::setVertices(const std::vector<Vector3>& vertices) {
    // One bad vertex refuses the whole list, and the earlier vertices stay in use.
    for (const Vector3& v : vertices) {
        if (!vec::isFinite(v)) {
            log().error("'" + gameObject().path() + "': MeshCollider refused non-finite vertices");
            return;
        }
    }
    vertices_ = vertices;
    shapeChanged();
}

void MeshCollider::setTriangles(const std::vector<int>& triangles) {
    triangles_ = triangles;
    shapeChanged();
}

bool MeshCollider::validMesh() const {
    std::string fault;
    if (triangles_.size() % 3 != 0) fault = "the triangle list is not a multiple of 3 long";
    // With 4 vertices the valid indices are 0 to 3; the loop ends at the first fault.
    for (size_t i = 0; fault.empty() && i < triangles_.size(); ++i) {
        if (triangles_[i] < 0 || triangles_[i] >= static_cast<int>(vertices_.size())) {
            fault = "triangle index " + std::to_string(i) + " is out of range";
        }
    }
    if (!fault.empty()) {
        log().error("'" + gameObject().path() + "': MeshCollider has no shape: " + fault);
    }
    // An empty triangle list gives false without a log entry, as it is no fault.
    return fault.empty() && !triangles_.empty();
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vector3& scale) const {
    // An empty shape stands in for an unusable mesh, so the result is never null.
    if (!validMesh()) return std::make_unique<btEmptyShape>();
    auto mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i < triangles_.size(); i += 3) {
        // Scale is baked into the points here, so a new scale needs a new shape.
        mesh->addTriangle(bt::toBt(vertices_[triangles_[i]] * scale),
                          bt::toBt(vertices_[triangles_[i + 1]] * scale),
                          bt::toBt(vertices_[triangles_[i + 2]] * scale));
    }
    return std::make_unique<OwningMeshShape>(std::move(mesh));
}

void MeshCollider::appendTriangles(std::vector<Vector3>& vertices,
                                   std::vector<int>& indices) const {
    if (triangles_.size() % 3 != 0) return;
    WorldPlacement placement = worldPlacement(transform());
    Vector3 scale = validScale(placement.scale);
    // The lists may already hold other geometry, so indices shift by its vertex count: after 8
    // earlier vertices, index 2 becomes 10.
    int base = static_cast<int>(vertices.size());
    for (const Vector3& v : vertices_) vertices.push_back(placement.pose.apply(v * scale));
    for (int index : triangles_) {
        if (index < 0 || index >= static_cast<int>(vertices_.size())) return;
        indices.push_back(base + index);
    }
}

}  // namespace ragbox
