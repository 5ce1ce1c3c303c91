// The showcase scene runs headless for 600 frames with every module and no error, and each
// behaviour in it leaves the mark a scene author expects to see.
#include "ForcesFixture.h"
#include "game/library/forces/GravityGun.h"

namespace ragbox::test {
namespace {

class LibraryForcesShowcase : public ForcesFixture {
protected:
    /// Where the object at `path` stands.
    Vector3 at(const std::string& path) { return HeadlessGame::at(path).transform().position(); }
    static constexpr float kFrame = 1.0f / 60;
};

TEST_F(LibraryForcesShowcase, RunsSixHundredFramesAndEveryBehaviourActs) {
    engine.loadScene("library-forces");
    engine.frame(kFrame);
    Vector3 sheltered = at("ShelteredCrate"), sleeper = at("Sleeper");
    for (int i = 0; i < 30; ++i) engine.frame(kFrame);
    queue->buttonDown("Fire1");  // the gravity gun grabs the crate in front of the viewer
    for (int i = 0; i < 569; ++i) engine.frame(kFrame);
    for (const Log::Line& line : log().lines()) {
        EXPECT_NE(line.level, Log::Level::Error) << line.text;
    }
    EXPECT_GT(glm::length(at("BlastCrateA") - Vector3(-5, 0.3f, 0)), 1);
    EXPECT_GT(glm::length(at("ExposedCrate") - Vector3(7, 0.3f, 0)), 1);
    EXPECT_LT(glm::length(at("ShelteredCrate") - sheltered), 0.05f);
    EXPECT_LT(glm::length(at("Chaser") - at("Goal")), 0.1f);
    EXPECT_NEAR(at("Feather").y, 0, 9.81f * kFrame);
    EXPECT_LT(glm::length(at("Sleeper") - sleeper), 1e-4f);
    auto* gun = scene().findByPath("Viewer")->getComponent<GravityGun>();
    ASSERT_NE(gun->heldObject.get(), nullptr);
    EXPECT_EQ(gun->heldObject->name(), "GrabCrate");
    EXPECT_LT(glm::length(at("GrabCrate") - at("Viewer/Hold")), 1e-4f);
}

}  // namespace
}  // namespace ragbox::test
