#pragma once
// Static level geometry given as a triangle mesh in the object's local space. It never joins
// a rigid body: a mesh on a body's object or child stays static and only follows its transform.
#include "platform/physics/Collider.h"

namespace ragbox {

class MeshCollider final : public Collider {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void setVertices(const std::vector<Vector3>& vertices);
    /// Three vertex indices per triangle.
    const std::vector<int>& triangles() const { return triangles_; }
    void setTriangles(const std::vector<int>& triangles);

    void appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    static void describe(TypeBuilder<MeshCollider>& t);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;
    bool joinsBodies() const override { return false; }

private:
    /// True when the triangles form a usable mesh; logs the first fault otherwise.
    bool validMesh() const;

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace ragbox
