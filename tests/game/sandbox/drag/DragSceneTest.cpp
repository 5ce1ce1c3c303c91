// The explosives showcase scene run headless, with the pointer played by an input script
// through the real input facade: a crate is dragged up into the air and flies on when let go.
#include <glm/geometric.hpp>
#include <sstream>

#include "../SandboxScene.h"
#include "DragFixture.h"
#include "platform/input/ScriptedInputSource.h"

namespace ragbox::test {
namespace {

class DragSceneTest : public BodyFixture {
protected:
    void SetUp() override {
        engine.loadScene(kSandboxScene);
        frames(1);
    }
    GameObject& object(const std::string& path) { return at(path); }
    void play(const std::string& script) {
        auto loaded = ScriptedInputSource::fromString(script, "drag.input", engine.log());
        ASSERT_TRUE(loaded.source) << loaded.error;
        engine.input().addSource(std::move(loaded.source));
    }
};

TEST_F(DragSceneTest, APointerDragLiftsACrateAndItFliesOnAfterRelease) {
    Rigidbody& crate = *object("Crate").getComponent<Rigidbody>();
    Camera& view = *object("FPSController/MainCamera").getComponent<Camera>();
    auto* drag = view.gameObject().getComponent<MouseForce>();
    ASSERT_NE(drag, nullptr);
    frames(30);  // let the crate settle on the floor
    Vector3 rest = crate.position();
    Vector3 pixel = view.worldToScreenPoint(rest);

    int f = engine.time().frameCount() + 2;
    std::ostringstream script;
    script << "@" << f << " pointer move " << pixel.x << " " << pixel.y << "\n"
           << "@" << f + 1 << " pointer down 0\n";
    for (int i = 1; i <= 40; ++i)  // up the screen, lifting the crate
        script << "@" << f + 1 + i << " pointer move " << pixel.x << " " << pixel.y + 5 * i << "\n";
    for (int i = 1; i <= 6; ++i)  // a fast throw to the right
        script << "@" << f + 61 + i << " pointer move " << pixel.x + 40 * i << " " << pixel.y + 200
               << "\n";
    script << "@" << f + 68 << " pointer up 0\n";
    play(script.str());

    frames(3);
    EXPECT_EQ(drag->selectedRigidbody.get(), &crate);
    frames(60);
    EXPECT_GT(crate.position().y, rest.y + 1) << "lifted off the floor";
    frames(7);
    ASSERT_FALSE(drag->selectedRigidbody) << "let go";
    Vector3 thrown = crate.velocity();
    Vector3 atRelease = crate.position();
    EXPECT_GT(glm::length(thrown), 2);
    frames(6);
    Vector3 flight = crate.position() - atRelease;
    EXPECT_GT(glm::dot(flight, glm::normalize(thrown)), 0.2f)
        << "it flies on the way it was thrown";
    EXPECT_GT(crate.position().y, 0.5f) << "still in the air";
}

}  // namespace
}  // namespace ragbox::test
