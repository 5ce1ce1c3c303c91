#include "platform/render/MeshPrimitives.h"

#include <cmath>

namespace ragbox {
namespace {

constexpr float kPi = 3.14159265358979f;

// Collects vertices and triangles; triangles are turned to wind clockwise seen from the side
// their vertices' normals point to, so no generator has to get the order right by hand.
class Builder {
public:
    explicit Builder(const char* name) { mesh_->setName(name); }

    uint32_t vertex(const Vector3& position, const Vector3& normal, const Vector2& uv) {
        mesh_->vertices.push_back(position);
        mesh_->normals.push_back(normal);
        mesh_->uv.push_back(uv);
        return static_cast<uint32_t>(mesh_->vertices.size() - 1);
    }
    void triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& v = mesh_->vertices;
        const auto& n = mesh_->normals;
        Vector3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
        if (glm::dot(face, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
        mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
    }
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        // Degenerate halves at the poles of a sphere are skipped.
        if (!degenerate(a, b, c)) triangle(a, b, c);
        if (!degenerate(a, c, d)) triangle(a, c, d);
    }
    std::shared_ptr<Mesh> finish() {
        mesh_->markChanged();
        return mesh_;
    }

private:
    bool degenerate(uint32_t a, uint32_t b, uint32_t c) const {
        const auto& v = mesh_->vertices;
        return glm::length(glm::cross(v[b] - v[a], v[c] - v[a])) < 1e-9f;
    }
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

void addCubeFace(Builder& b, const Vector3& normal, const Vector3& u, const Vector3& v) {
    Vector3 centre = normal * 0.5f;
    uint32_t i0 = b.vertex(centre - u * 0.5f - v * 0.5f, normal, {0, 0});
    uint32_t i1 = b.vertex(centre + u * 0.5f - v * 0.5f, normal, {1, 0});
    uint32_t i2 = b.vertex(centre + u * 0.5f + v * 0.5f, normal, {1, 1});
    uint32_t i3 = b.vertex(centre - u * 0.5f + v * 0.5f, normal, {0, 1});
    b.quad(i0, i1, i2, i3);
}

// A ring of a surface of revolution about Y: `radius` at height `y`, normals given per ring.
void addRing(Builder& b, int segments, float radius, float y, float normalY, float normalRadius,
             float v) {
    for (int s = 0; s <= segments; ++s) {
        float angle = 2 * kPi * s / segments;
        Vector3 around(std::sin(angle), 0, std::cos(angle));
        Vector3 normal = glm::normalize(around * normalRadius + Vector3(0, normalY, 0));
        b.vertex(around * radius + Vector3(0, y, 0), normal, {float(s) / segments, v});
    }
}

// Joins consecutive rings that start at vertex `first`, each `segments + 1` vertices long.
void joinRings(Builder& b, uint32_t first, int segments, int ringCount) {
    uint32_t stride = uint32_t(segments + 1);
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (int s = 0; s < segments; ++s) {
            uint32_t a = first + r * stride + s;
            b.quad(a, a + 1, a + stride + 1, a + stride);
        }
    }
}

void addCap(Builder& b, int segments, float y, float normalY) {
    uint32_t centre = b.vertex({0, y, 0}, {0, normalY, 0}, {0.5f, 0.5f});
    uint32_t first = centre + 1;
    for (int s = 0; s <= segments; ++s) {
        float angle = 2 * kPi * s / segments;
        Vector3 p(0.5f * std::sin(angle), y, 0.5f * std::cos(angle));
        b.vertex(p, {0, normalY, 0}, {0.5f + p.x, 0.5f + p.z});
    }
    for (int s = 0; s < segments; ++s) b.triangle(centre, first + s, first + s + 1);
}

}  // namespace

std::shared_ptr<Mesh> MeshPrimitives::build(PrimitiveType type) {
    std::shared_ptr<Mesh> mesh;
    // The round shapes carry an eight-sided stand-in: a limb far off or in a shadow map
    // looks the same with a quarter of the triangles.
    switch (type) {
        case PrimitiveType::Cube:
            return cube();
        case PrimitiveType::Sphere:
            mesh = sphere();
            mesh->coarse = sphere(8, 6);
            break;
        case PrimitiveType::Capsule:
            mesh = capsule();
            mesh->coarse = capsule(8, 2);
            break;
        case PrimitiveType::Cylinder:
            mesh = cylinder();
            mesh->coarse = cylinder(8);
            break;
        case PrimitiveType::Plane:
            return plane();
        case PrimitiveType::Quad:
            return quad();
    }
    return mesh;
}

std::shared_ptr<Mesh> MeshPrimitives::cube() {
    Builder b("cube");
    addCubeFace(b, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    addCubeFace(b, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0});
    addCubeFace(b, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    addCubeFace(b, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    addCubeFace(b, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    addCubeFace(b, {0, -1, 0}, {1, 0, 0}, {0, 0, -1});
    return b.finish();
}

std::shared_ptr<Mesh> MeshPrimitives::sphere(int segments, int rings) {
    Builder b("sphere");
    for (int r = 0; r <= rings; ++r) {
        float polar = kPi * r / rings;  // 0 at the top pole
        float y = std::cos(polar), radius = std::sin(polar);
        addRing(b, segments, 0.5f * radius, 0.5f * y, y, radius, 1.0f - float(r) / rings);
    }
    joinRings(b, 0, segments, rings + 1);
    return b.finish();
}

std::shared_ptr<Mesh> MeshPrimitives::capsule(int segments, int capRings) {
    Builder b("capsule");
    // Top hemisphere centred at y = 0.5, then the bottom one at y = -0.5; the band between
    // them is the last ring of the top joined to the first ring of the bottom.
    int ringCount = 0;
    for (int half = 0; half < 2; ++half) {
        float centreY = half == 0 ? 0.5f : -0.5f;
        for (int r = 0; r <= capRings; ++r) {
            float polar =
                0.5f * kPi * (half == 0 ? float(r) / capRings : 1.0f + float(r) / capRings);
            float y = std::cos(polar), radius = std::sin(polar);
            float height = centreY + 0.5f * y;
            addRing(b, segments, 0.5f * radius, height, y, radius, (height + 1.0f) * 0.5f);
            ++ringCount;
        }
    }
    joinRings(b, 0, segments, ringCount);
    return b.finish();
}

std::shared_ptr<Mesh> MeshPrimitives::cylinder(int segments) {
    Builder b("cylinder");
    addRing(b, segments, 0.5f, 1.0f, 0, 1, 1);
    addRing(b, segments, 0.5f, -1.0f, 0, 1, 0);
    joinRings(b, 0, segments, 2);
    addCap(b, segments, 1.0f, 1.0f);
    addCap(b, segments, -1.0f, -1.0f);
    return b.finish();
}

std::shared_ptr<Mesh> MeshPrimitives::plane(int cells) {
    Builder b("plane");
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            float u = float(x) / cells, v = float(z) / cells;
            b.vertex({(u - 0.5f) * 10.0f, 0, (v - 0.5f) * 10.0f}, {0, 1, 0}, {u, v});
        }
    }
    uint32_t stride = uint32_t(cells + 1);
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            uint32_t a = z * stride + x;
            b.quad(a, a + 1, a + stride + 1, a + stride);
        }
    }
    return b.finish();
}

std::shared_ptr<Mesh> MeshPrimitives::quad() {
    Builder b("quad");
    Vector3 normal(0, 0, -1);
    uint32_t i0 = b.vertex({-0.5f, -0.5f, 0}, normal, {0, 0});
    uint32_t i1 = b.vertex({0.5f, -0.5f, 0}, normal, {1, 0});
    uint32_t i2 = b.vertex({0.5f, 0.5f, 0}, normal, {1, 1});
    uint32_t i3 = b.vertex({-0.5f, 0.5f, 0}, normal, {0, 1});
    b.quad(i0, i1, i2, i3);
    return b.finish();
}

}  // namespace ragbox
