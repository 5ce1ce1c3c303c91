#pragma once
// Triangle geometry: positions, normals, texture coordinates and indices. Front faces wind
// clockwise seen from outside (so the plain cross product of two edges points outwards).
// Meshes are shared between renderers; the GL renderer uploads each once per version().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldCodecFwd.h"
#include "platform/math/Bounds.h"

namespace ragbox {

/// The generated shapes, sized as scene authors expect: a unit cube, a sphere of diameter 1,
/// a capsule and a cylinder of height 2 and radius 0.5 along Y, a 10 x 10 plane facing up
/// and a unit quad in the XY plane facing -Z (towards a camera looking along +Z).
enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<uint32_t> indices;
    /// A cheaper stand-in of the same shape with fewer triangles, drawn into shadow maps and
    /// where the mesh is small in view; none for most meshes. markChanged() drops it, since
    /// it no longer matches edited geometry.
    std::shared_ptr<Mesh> coarse;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// Box around the vertices in the mesh's own space (kept by recalculateBounds()).
    const Bounds& bounds() const { return bounds_; }
    void recalculateBounds();
    /// Smooth normals from the triangles (area weighted).
    void recalculateNormals();
    /// Checks that the arrays agree and every index is in range; returns the fault or empty.
    std::string validate() const;
    /// Call after editing the arrays: refreshes the bounds and bumps version().
    void markChanged();
    uint64_t version() const { return version_; }
    size_t triangleCount() const { return indices.size() / 3; }

    /// A shape by name ("cube", "sphere", ...); false when the name is not a shape.
    static bool primitiveByName(const std::string& name, PrimitiveType& out);

private:
    Bounds bounds_;
    uint64_t version_ = 1;
    std::string name_;
};

template <>
struct EnumNames<PrimitiveType> {
    static constexpr std::array<std::pair<PrimitiveType, std::string_view>, 6> entries{{
        {PrimitiveType::Cube, "cube"},
        {PrimitiveType::Sphere, "sphere"},
        {PrimitiveType::Capsule, "capsule"},
        {PrimitiveType::Cylinder, "cylinder"},
        {PrimitiveType::Plane, "plane"},
        {PrimitiveType::Quad, "quad"},
    }};
};

/// A mesh is named in a file as a shape ("cube") or a mesh file of the assets
/// ("meshes/rock.obj" or "rock.obj", read from assets/meshes/); copies share the mesh.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static void load(const Json& j, std::shared_ptr<Mesh>& out, LoadContext& ctx);
    static Json save(const std::shared_ptr<Mesh>& mesh);
    static void copy(const std::shared_ptr<Mesh>& from, std::shared_ptr<Mesh>& to,
                     const RefRemap&) {
        to = from;
    }
};

}  // namespace ragbox
