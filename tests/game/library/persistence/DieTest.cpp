// The die: which face the upward ray reads and how often a rest is reported.
#include "game/library/persistence/DieValue.h"
#include "game/library/persistence/DisplayCurrentDieValue.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/library/persistence/PersistenceFixture.h"

namespace ragbox::test {
namespace {

// Builds a die from a box body and six thin face colliders, then checks the value
// DisplayCurrentDieValue reads and the line it logs when the die comes to rest. makeDie() returns
// the display component, through which the tests reach the die's transform and body. restLines()
// counts the report by its exact text, so rewording the log line breaks the counts here.
constexpr int kFaceLayer = 8;

/// A unit die with a thin face collider on layer 8 at the centre of each face, numbered so
/// that opposite faces add up to 7: +y 6, -y 1, +x 3, -x 4, +z 2, -z 5.
DisplayCurrentDieValue& makeDie(ProgramRun& run, const Vector3& position, bool gravity) {
    GameObject& die = run.scene().createObject("Die");
    die.transform().setPosition(position);
    // The body reaches 0.45 from the centre, while the faces below span 0.445 to 0.495, so they
    // stand slightly proud of it.
    die.addComponent<BoxCollider>()->setSize(Vector3(0.9f));
    Rigidbody* body = die.addComponent<Rigidbody>();
    body->setUseGravity(gravity);
    const struct {
        Vector3 normal;
        int value;
    } faces[] = {{{0, 1, 0}, 6},  {{0, -1, 0}, 1}, {{1, 0, 0}, 3},
                 {{-1, 0, 0}, 4}, {{0, 0, 1}, 2},  {{0, 0, -1}, 5}};
    for (const auto& face : faces) {
        GameObject& side =
            run.scene().createObject("Face" + std::to_string(face.value), &die.transform());
        side.setLayer(kFaceLayer);
        side.transform().setLocalPosition(face.normal * 0.47f);
        // Thins the box along its normal only: for +y the size is (0.8, 0.05, 0.8). The abs()
        // gives -y the same size instead of a thicker one.
        Vector3 size = Vector3(0.8f) - glm::abs(face.normal) * 0.75f;
        side.addComponent<BoxCollider>()->setSize(size);
        side.addComponent<DieValue>()->value = face.value;
    }
    auto* display = die.addComponent<DisplayCurrentDieValue>();
    // The mask holds one bit per layer, here bit 8. The die's own box is not put on that layer, so
    // it cannot stand in for a face.
    display->dieValueColliderLayer = LayerMask{1 << kFaceLayer};
    return *display;
}

int restLines(ProgramRun& run) {
    int count = 0;
    for (const Log::Line& line : run.log().lines())
        if (line.text == "Die roll complete, die is at rest") ++count;
    return count;
}

TEST(LibraryDie, TheFaceThatIsUpGivesTheValue) {
    struct Case {
        Vector3 euler;
        int value;
    };
    const Case cases[] = {{{0, 0, 0}, 6},   {{180, 0, 0}, 1}, {{0, 0, 90}, 3},
                          {{0, 0, -90}, 4}, {{-90, 0, 0}, 2}, {{90, 0, 0}, 5}};
    for (const Case& c : cases) {
        // A fresh run per case keeps a single die in the scene, which the check for exactly one
        // label relies on.
        ProgramRun run(":memory:");
        // Without gravity the die hangs at the rotation set next, so the value depends on that
        // alone.
        DisplayCurrentDieValue& die = makeDie(run, Vector3(0, 5, 0), false);
        die.transform().setRotation(rotation::fromEuler(c.euler));
        run.frames(2);
        EXPECT_EQ(die.currentValue, c.value) << c.euler.x << " " << c.euler.y << " " << c.euler.z;
        std::vector<std::string> labels = run.labels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0], std::to_string(c.value));
    }
}

TEST(LibraryDie, EveryRestIsReportedOnce) {
    ProgramRun run(":memory:");
    GameObject& floor = run.scene().createObject("Floor");
    // Puts the top of the 1-unit-thick floor at y = 0, so the die falls about half a unit.
    floor.transform().setPosition(Vector3(0, -0.5f, 0));
    floor.addComponent<BoxCollider>()->setSize(Vector3(20, 1, 20));
    DisplayCurrentDieValue& die = makeDie(run, Vector3(0, 1, 0), true);
    Rigidbody& body = *die.gameObject().getComponent<Rigidbody>();
    auto untilAsleep = [&] {
        // The limit of 1000 frames, 20 s at 0.02 s each, makes a die that never sleeps fail a
        // check rather than hang the test.
        for (int i = 0; i < 1000 && !body.isSleeping(); ++i) run.frames(1);
        // Another 0.6 s at rest, in which a report repeated every frame would show up in the
        // count.
        run.frames(30);
    };
    untilAsleep();
    ASSERT_TRUE(body.isSleeping());
    EXPECT_TRUE(die.rollComplete);
    EXPECT_EQ(die.currentValue, 6);
    EXPECT_EQ(restLines(run), 1) << "reported once however long it rests";
    body.addForce(Vector3(0, 4, 0), ForceMode::VelocityChange);
    run.frames(1);
    EXPECT_FALSE(die.rollComplete) << "waking clears the report";
    untilAsleep();
    EXPECT_EQ(restLines(run), 2) << "the next rest is reported again";
    EXPECT_EQ(run.log().errorCount(), 0);
}

TEST(LibraryDie, AMissIsNoValueAndAMissingBodyIsReported) {
    ProgramRun run(":memory:");
    GameObject& loose = run.scene().createObject("Loose");
    auto* display = loose.addComponent<DisplayCurrentDieValue>();
    // A preset value tells a value left alone from one reset to zero.
    display->currentValue = 4;
    run.frames(2);
    EXPECT_EQ(display->currentValue, 4) << "no face above: the value stays";
    EXPECT_GE(run.log().errorCount(), 1);
    bool named = false;
    // Keeps the result true once one line matches, wherever that line stands in the log.
    for (const Log::Line& line : run.log().lines())
        named = named || line.text.find("missing component 'Rigidbody'") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace ragbox::test
