#pragma once
// The library's headless world with the rendering library registered, and builders for the
// small scenes the rendering helpers need: a textured cube, a ground slab, a main camera.
#include <memory>
#include <string>

#include "game/library/rendering/RenderingLibraryTypes.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/library/LibraryWorld.h"

namespace ragbox::test {

class RenderingWorld : public LibraryWorld {
public:
    static constexpr float kFrame = kStep;

    RenderingWorld() : LibraryWorld(5) { registerRenderingLibraryTypes(); }

    /// A cube drawn with a material of its own, shared with nothing yet.
    MeshRenderer& cube(const std::string& name, const Vector3& position = Vector3(0)) {
        MeshRenderer* renderer = object(name, position).addComponent<MeshRenderer>();
        renderer->mesh = MeshPrimitives::cube();
        renderer->setSharedMaterial(std::make_shared<Material>(name + " material"));
        return *renderer;
    }
    /// A static slab whose top face is at height 0, 20 units wide.
    GameObject& ground() { return wall("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20)); }
    /// A camera tagged "MainCamera" at `position`, looking along +z.
    Camera& mainCamera(const Vector3& position = Vector3(0)) {
        GameObject& viewer = object("Viewer", position);
        viewer.setTag("MainCamera");
        return *viewer.addComponent<Camera>();
    }
};

class RenderingFixture : public ::testing::Test, public RenderingWorld {};

}  // namespace ragbox::test
