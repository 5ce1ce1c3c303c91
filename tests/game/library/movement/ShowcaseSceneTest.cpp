// The showcase scene runs headless for 600 frames with every module and no error, and each
// behaviour in it leaves the mark a scene author expects to see.
#include "MovementFixture.h"
#include "game/library/movement/MoveToClickLocation.h"
#include "game/library/movement/PickupObject.h"

namespace ragbox::test {
namespace {

class LibraryMovementShowcase : public MovementFixture {
protected:
    /// The object at `path` (the world's object() builds a new one).
    GameObject& object(const std::string& path) { return HeadlessGame::at(path); }
    /// Where the object at `path` stands.
    Vector3 at(const std::string& path) { return object(path).transform().position(); }
    static constexpr float kFrame = 1.0f / 60;
};

TEST_F(LibraryMovementShowcase, RunsSixHundredFramesAndEveryBehaviourActs) {
    engine.loadScene("library-movement");
    frames(1, kFrame);
    const Vector3 walker = at("AxisWalker"), lift = at("Lift"), chaserStart = at("Chaser");
    queue->setAxis("Vertical", 1);  // the stick pushed forward for one second
    frames(60, kFrame);
    queue->setAxis("Vertical", 0);
    queue->keyDown(KeyCode::E);  // pick up the crate straight ahead of the viewer
    frames(1, kFrame);
    queue->keyUp(KeyCode::E);
    queue->pointerMovedTo(Vector2(1000, 120));  // a click on the floor to the right
    queue->mouseButtonDown(0);
    frames(1, kFrame);
    queue->mouseButtonUp(0);
    float beltLowest = 0, beltHighest = -100;
    for (int i = 0; i < 537; ++i) {
        frames(1, kFrame);
        beltLowest = std::min(beltLowest, at("BeltCrate").x);
        beltHighest = std::max(beltHighest, at("BeltCrate").x);
    }
    for (const Log::Line& line : log().lines())
        EXPECT_NE(line.level, Log::Level::Error) << line.text;

    EXPECT_NEAR(at("AxisWalker").z - walker.z, 2, 0.1f);
    EXPECT_NEAR(at("Lift").y - lift.y, 1, 0.05f);
    EXPECT_LT(glm::distance(at("Drifter"), Vector3(-9, 0.3f, -5)), 4);
    auto* carrier = object("Viewer").getComponent<PickupObject>();
    ASSERT_TRUE(carrier->carrying);
    EXPECT_EQ(carrier->carriedObject.get(), &object("PickupCrate"));
    const Transform& view = object("Viewer").transform();
    EXPECT_LT(glm::distance(at("PickupCrate"), view.position() + view.forward() * 2.5f), 0.05f);
    auto* clicker = object("ClickWalker").getComponent<MoveToClickLocation>();
    EXPECT_NEAR(clicker->targetPosition.y, 0, 1e-3f);
    EXPECT_GT(clicker->targetPosition.x, 1) << "the click picked a point on the right";
    EXPECT_LT(glm::distance(at("ClickWalker"), clicker->targetPosition), 0.01f);
    Vector3 robot = at("Wanderer");
    EXPECT_TRUE(robot.x > 5.5f && robot.x < 12.5f && robot.z > -4.5f && robot.z < 2.5f)
        << "it stayed in its pen";
    EXPECT_LT(at("HitMarker").y, 1.01f) << "the robot's ray put the marker on a wall";
    EXPECT_GT(glm::distance(at("GlideGoal"), Vector3(-4, 1.5f, 4)), 0.01f)
        << "arrivals moved the goal";
    EXPECT_LT(glm::distance(at("Chaser"), at("PlayerDummy")),
              glm::distance(chaserStart, Vector3(2, 0.3f, 4)) - 1);
    EXPECT_LT(beltLowest, -7) << "the crate rode the belt from its start";
    EXPECT_GT(beltHighest, -3.5f) << "to its end";
    EXPECT_LT(glm::distance(at("Dodger"), Vector3(10, 0.5f, 6)), 1.5f);
    Vector3 pointer = Camera::main(engine)->worldToScreenPoint(at("PointerMarker"));
    expectNear(pointer, Vector3(1000, 120, 8), 0.05f);
}

}  // namespace
}  // namespace ragbox::test
