#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/LoadError.h"
#include "platform/render/ObjMeshLoader.h"

namespace ragbox::test {
namespace {

struct ShapeCase {
    PrimitiveType type;
    Vector3 size;
    bool closed;
    bool hasCoarse;
};

const ShapeCase kShapes[] = {
    {PrimitiveType::Cube, {1, 1, 1}, true, false},
    {PrimitiveType::Sphere, {1, 1, 1}, true, true},
    {PrimitiveType::Capsule, {1, 2, 1}, true, true},
    {PrimitiveType::Cylinder, {1, 2, 1}, true, true},
    {PrimitiveType::Plane, {10, 0, 10}, false, false},
    {PrimitiveType::Quad, {1, 1, 0}, false, false},
};

void expectShape(const Mesh& mesh, const ShapeCase& shape) {
    EXPECT_EQ(mesh.validate(), "");
    expectNear(mesh.bounds().size(), shape.size, 1e-4f);
    expectNear(mesh.bounds().center, Vector3(0), 1e-4f);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3& a = mesh.vertices[mesh.indices[i]];
        const Vector3& b = mesh.vertices[mesh.indices[i + 1]];
        const Vector3& c = mesh.vertices[mesh.indices[i + 2]];
        // Its length is zero when the corners lie on one line. Its direction follows the corner
        // order: for the quad, whose normal is (0, 0, -1), z must come out negative.
        Vector3 face = glm::cross(b - a, c - a);
        ASSERT_GT(glm::length(face), 0) << "triangle " << i / 3 << " is degenerate";
        // Closed shapes are convex about their centre; open ones face their normal.
        Vector3 outward = shape.closed ? (a + b + c) / 3.0f : mesh.normals[mesh.indices[i]];
        ASSERT_GT(glm::dot(face, outward), 0) << "triangle " << i / 3 << " faces inwards";
    }
}

TEST(RenderMesh, PrimitivesAndTheirCoarseStandInsHaveTheExpectedSizeAndFaceOutwards) {
    RenderAssets assets;
    for (const ShapeCase& shape : kShapes) {
        auto mesh = assets.primitive(shape.type);
        SCOPED_TRACE(mesh->name());
        expectShape(*mesh, shape);
        ASSERT_EQ(mesh->coarse != nullptr, shape.hasCoarse);
        if (!mesh->coarse) continue;
        SCOPED_TRACE("coarse");
        expectShape(*mesh->coarse, shape);
        EXPECT_LE(mesh->coarse->triangleCount() * 3, mesh->triangleCount());
    }
    EXPECT_EQ(assets.primitive(PrimitiveType::Quad)->normals[0], Vector3(0, 0, -1));
    EXPECT_EQ(assets.primitive(PrimitiveType::Plane)->normals[0], Vector3(0, 1, 0));
}

TEST(RenderMesh, AnEditedCopyOfAPrimitiveDropsTheStandInThatNoLongerMatchesIt) {
    RenderAssets assets;
    std::shared_ptr<Mesh> shared = assets.primitive(PrimitiveType::Sphere);
    auto copy = std::make_shared<Mesh>(*shared);
    EXPECT_NE(copy->coarse, nullptr) << "an unchanged copy is still the same shape";
    for (Vector3& v : copy->vertices) v *= 3.0f;
    copy->markChanged();
    EXPECT_EQ(copy->coarse, nullptr);
    EXPECT_NE(shared->coarse, nullptr);
    EXPECT_EQ(assets.primitive(PrimitiveType::Sphere), shared);
}

TEST(RenderMesh, ObjFacesAreFannedMirroredAndKeepFacingOutwards) {
    // A square in the file's right-handed XY plane, facing +Z there, written as one polygon
    // with a negative index.
    auto mesh = ObjMeshLoader::parse(R"(# square
v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
vt 0 0
vn 0 0 1
f 1/1/1 2/1/1 3/1/1 -1/1/1
)",
                                     "square.obj");
    // The four corners fan out into two triangles. The index -1 counts back from the end and means
    // the fourth vertex.
    ASSERT_EQ(mesh->triangleCount(), 2u);
    EXPECT_EQ(mesh->validate(), "");
    // The x axis is mirrored, so the square from 0 to 1 ends up from -1 to 0 with its centre at
    // -0.5. Mirroring alone would turn the faces round, which the loop below rules out.
    expectNear(mesh->bounds().center, {-0.5f, 0.5f, 0}, 1e-6f);
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        Vector3 a = mesh->vertices[mesh->indices[i]], b = mesh->vertices[mesh->indices[i + 1]],
                c = mesh->vertices[mesh->indices[i + 2]];
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh->normals[mesh->indices[i]]), 0);
    }
    EXPECT_EQ(mesh->vertices.size(), 4u) << "corners with the same indices are shared";
}

TEST(RenderMesh, ObjWithoutNormalsGetsSmoothOnes) {
    auto mesh = ObjMeshLoader::parse("v 0 0 0\nv 0 0 1\nv 1 0 0\nf 1 2 3\n", "flat.obj");
    ASSERT_EQ(mesh->normals.size(), 3u);
    // All three points have y = 0, so the normal must lie along y. Taking abs leaves its sign
    // open.
    EXPECT_NEAR(std::abs(mesh->normals[0].y), 1.0f, 1e-5f);
}

TEST(RenderMesh, BadObjContentNamesTheFileAndLine) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Lines count from 1, so the short vertex in the first row is reported at 2. The last row has
    // no faces and thus no line to point at, only the file.
    const Case cases[] = {
        {"v 0 0 0\nv 1 0\n", "bad.obj:2: expected 3 numbers"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", "bad.obj:4: vertex index 4 refers to no vertex"},
        {"v 0 0 0\nv 1 0 0\nf 1 2\n", "bad.obj:3: a face needs at least 3 corners"},
        {"v 0 0 x\n", "bad.obj:1: 'x' is not a number"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/5 2 3\n", "bad.obj:4: texture index 5"},
        {"v 0 0 0\n", "bad.obj: the file holds no faces"},
    };
    for (const Case& c : cases) {
        try {
            ObjMeshLoader::parse(c.text, "bad.obj");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace ragbox::test
