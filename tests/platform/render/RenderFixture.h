#pragma once
// A headless engine with the render module, and helpers to place cameras and renderers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/RenderModule.h"

namespace ragbox::test {

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() : engine(EngineOptions{.seed = 1, .assetRoot = "", .echoLog = false}) {
        module = &RenderModule::install(engine);
    }

    /// A camera at `position` turned by Euler angles `euler` (degrees).
    Camera& makeCamera(const Vector3& position, const Vector3& euler = Vector3(0),
                       const char* tag = "MainCamera") {
        GameObject& object = engine.scene().createObject("Camera");
        object.setTag(tag);
        object.transform().setPosition(position);
        object.transform().setRotation(rotation::fromEuler(euler));
        return *object.addComponent<Camera>();
    }

    /// A unit cube with a mesh renderer at `position`.
    MeshRenderer& makeCube(const Vector3& position, const char* name = "Cube") {
        GameObject& object = engine.scene().createObject(name);
        object.transform().setPosition(position);
        auto* renderer = object.addComponent<MeshRenderer>();
        renderer->mesh = engine.services().get<RenderAssets>().primitive(PrimitiveType::Cube);
        return *renderer;
    }

    void frame() { engine.frame(1.0f / 60.0f); }

    Engine engine;
    RenderModule* module = nullptr;
};

/// A scratch assets folder (scenes/, materials/, textures/, meshes/) removed afterwards.
class TempAssets {
public:
    TempAssets() {
        root_ = std::filesystem::temp_directory_path() /
                ("ragbox-render-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(root_);
    }
    ~TempAssets() { std::filesystem::remove_all(root_); }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    /// Writes `text` to `relative` (folders are made) and returns the full path.
    std::string write(const std::string& relative, const std::string& text) {
        std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
    std::string path(const std::string& relative) const { return (root_ / relative).string(); }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path root_;
};

/// Expects two vectors to agree within `tolerance` on every axis.
inline void expectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace ragbox::test
