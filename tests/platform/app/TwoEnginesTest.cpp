// Two engines in one process, as the tests run them: each owns its screen, quality level, clip
// library (with its asset root), render assets and contacts, so a change in one is never seen
// by the other.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/physics/Collision.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/UiModule.h"

namespace ragbox::test {
namespace {

// Runs two engines in one process on the same scene file and checks that a change made in `a`
// leaves `b` as it was. The fixture starts both through the same start() steps and runs them in
// turns until the balls rest. Each row of a table then pairs a change with a way to describe the
// result as text. The loop takes `b`'s description, applies the change to `a`, and requires the
// two to differ while `b`'s stays the same. This class counts contact events for the last row, and
// the temporary folder supplies the scene and the sound.
class ContactCount : public Behaviour {
public:
    int began = 0, ended = 0;
    void onContactBegan(const Collision&) override { ++began; }
    void onContactEnded(const Collision&) override { ++ended; }
};

// An asset folder of the test's own: a scene with a camera, a crate painted with the
// material "paint", a floor and a ball that falls onto it, and a sound file.
class TempAssetRoot {
public:
    TempAssetRoot() {
        // mkdtemp() writes the folder's final name over the X's, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/ragbox-engines-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        write("materials/paint.json", R"({"color": [0, 0, 1, 1]})");
        // The floor's top lies at y = -0.5 + 1/2 = 0 and the ball's lowest point at 0.6 - 0.5 =
        // 0.1, so the ball starts clear of the floor and has to fall to make contact.
        write("scenes/yard.json", R"({"objects": [
            {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]},
            {"name": "Crate", "components": [{"type": "MeshRenderer", "mesh": "cube", "material": "paint"}]},
            {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
            {"name": "Ball", "position": [0, 0.6, 0], "components": [
                {"type": "Rigidbody"}, {"type": "SphereCollider", "radius": 0.5}, {"type": "TestContactCount"}]}
        ]})");
        std::filesystem::create_directories(root_ / "sounds");
        // 800 frames at 8000 Hz are 0.1 s; the clip library row reports this frame count when it
        // finds the file.
        WavFile::write((root_ / "sounds/tone.wav").string(),
                       AudioClip::create("tone", 1, 8000, std::vector<float>(800, 0.5f)),
                       WavEncoding::Pcm16);
    }
    ~TempAssetRoot() {
        // With an error_code, remove_all() reports a failure there instead of throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy would name the same folder, and whichever was destroyed first would delete it under
    // the other.
    TempAssetRoot(const TempAssetRoot&) = delete;
    TempAssetRoot& operator=(const TempAssetRoot&) = delete;

    std::string path() const { return root_.string(); }
    std::string scene() const { return (root_ / "scenes/yard.json").string(); }

private:
    void write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root_ / relative).parent_path());
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before an engine opens it.
        std::ofstream(root_ / relative) << text;
    }
    std::filesystem::path root_;
};

class TwoEngines : public ::testing::Test {
protected:
    TwoEngines() {
        // The scene names this component by string, so the type is registered before start() loads
        // the scene.
        registerType<ContactCount, Behaviour>("TestContactCount");
        // `a` reads its files from the test's folder; `b`, made after it, from the project's.
        a = start(assets.path());
        b = start("");
        // Both balls settle on their floors, the two worlds stepping in turns.
        for (int i = 0; i < 30; ++i) frameBoth();
    }

    std::unique_ptr<Engine> start(const std::string& assetRoot) {
        auto engine = std::make_unique<Engine>(
            EngineOptions{.seed = 1, .assetRoot = assetRoot, .echoLog = false});
        AppOptions options;
        options.headless = true;
        installEngineModules(*engine, options);
        engine->time().setFixedDeltaTime(0.02f);
        // The scene is given by its full path, so both engines load the same yard.json although
        // their asset roots differ.
        engine->loadScene(assets.scene());
        engine->input().setCursorLockState(CursorLockMode::Locked);
        return engine;
    }
    void frameBoth() {
        a->frame(0.02f);
        b->frame(0.02f);
    }
    // Throws with the object's name when the scene lacks it, so callers can use the reference
    // without a null check.
    static GameObject& at(Engine& engine, const char* name) {
        GameObject* object = engine.scene().find(name);
        if (!object) throw std::runtime_error(std::string("no object ") + name);
        return *object;
    }
    static MeshRenderer& crate(Engine& engine) {
        return *at(engine, "Crate").getComponent<MeshRenderer>();
    }

    // Members are destroyed in reverse order, so both engines are gone before the folder they were
    // started from is removed.
    TempAssetRoot assets;
    std::unique_ptr<Engine> a, b;
};

// `observe` turns whatever a service holds into text, so one pair of comparisons serves every row
// and a failure prints readable values.
struct ServiceCase {
    const char* service;
    std::function<void(Engine&)> changeIn;
    std::function<std::string(Engine&)> observe;
};

std::string size(Vector2 v) {
    return std::to_string(int(v.x)) + "x" + std::to_string(int(v.y));
}

TEST_F(TwoEngines, NeitherSeesTheOthersServices) {
    const std::vector<ServiceCase> cases = {
        {"screen", [](Engine& e) { e.screen().setSize(800, 600); },
         [](Engine& e) {
             Camera& camera = *at(e, "Eye").getComponent<Camera>();
             Vector3 lockedPointer = e.input().mousePosition();
             return std::to_string(camera.pixelWidth()) + "x" +
                    std::to_string(camera.pixelHeight()) + ", ui " +
                    size(e.module<UiModule>()->screenSize()) + ", locked pointer at " +
                    size(Vector2(lockedPointer)) + ", aspect " + std::to_string(camera.aspect());
         }},
        {"quality level", [](Engine& e) { e.services().get<QualitySettings>().setLevel(0); },
         [](Engine& e) { return e.services().get<QualitySettings>().current().name; }},
        {"clip library's asset root",
         [](Engine&) {},  // `a` was given its folder before `b`'s audio module started
         [](Engine& e) {
             // The lookup error is a valid observation too: `a` reports its 800 samples, while
             // `b`, which has another root, reports why it found nothing.
             std::string error;
             AudioClip clip = e.services().get<AudioClipLibrary>().find("sounds/tone.wav", error);
             return clip ? "found " + std::to_string(clip.samples()) + " samples" : error;
         }},
        {"material of a shared file",
         [](Engine& e) {
             crate(e).sharedMaterial()->setColor({1, 0, 0, 1});
         },
         [](Engine& e) { return std::to_string(crate(e).sharedMaterial()->color().r); }},
        {"primitive mesh",
         [](Engine& e) {
             // The vertices are scaled in place, so markChanged() follows to tell the mesh. Were
             // the cube shared, `b`'s extents would grow fourfold as well.
             Mesh& cube = *crate(e).mesh;
             for (Vector3& v : cube.vertices) v *= 4.0f;
             cube.markChanged();
         },
         [](Engine& e) { return std::to_string(crate(e).mesh->bounds().extents.x); }},
        {"contacts",
         [this](Engine& e) {
             // Lifting the ball to y = 5 ends its contact with the floor. Both engines are then
             // stepped, so `b` has the same chance to record an event, and two frames (0.04 s) are
             // too short for the ball to fall back.
             at(e, "Ball").transform().setPosition(Vector3(0, 5, 0));
             frameBoth();
             frameBoth();
         },
         [](Engine& e) {
             const ContactCount& ball = *at(e, "Ball").getComponent<ContactCount>();
             return "began " + std::to_string(ball.began) + ", ended " + std::to_string(ball.ended);
         }},
    };
    for (const ServiceCase& c : cases) {
        SCOPED_TRACE(c.service);
        // Taken before the change, since afterwards a leak could no longer be told from `b`'s own
        // value. The rows share one pair of engines and nothing is undone between them.
        const std::string before = c.observe(*b);
        c.changeIn(*a);
        // Shows that the change is visible through `observe` at all; without it the next check
        // could pass for a change that did nothing.
        EXPECT_NE(c.observe(*a), c.observe(*b));
        EXPECT_EQ(c.observe(*b), before) << "the other engine saw the change";
    }
    EXPECT_EQ(at(*b, "Ball").getComponent<ContactCount>()->began, 1) << "b's ball landed once";
}

}  // namespace
}  // namespace ragbox::test
