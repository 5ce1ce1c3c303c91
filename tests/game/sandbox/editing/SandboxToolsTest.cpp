// The small tools around the inspector: the start gate, the random flat size, the spawn
// choices of the panel and its show/hide button.
#include <cmath>
#include <glm/geometric.hpp>

#include "EditingFixture.h"
#include "game/sandbox/ActivateOnStart.h"
#include "game/sandbox/InspectorToggle.h"
#include "game/sandbox/SpawnChoice.h"
#include "game/sandbox/randomScale.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"

namespace ragbox::test {
namespace {

// Tests the helper components one at a time: their references are wired by hand, their methods
// called directly, and the objects they act on read afterwards. References and ranges are filled
// in before the first frames(1), because the components do their start work in that frame. The
// panel tests go through the shared inspector: a choice changes what it spawns, and the toggle
// decides when it reads the editor's pick.
class SandboxToolsTest : public EditingFixture {};

TEST_F(SandboxToolsTest, TheStartGateOpensOnceAndRemovesItself) {
    GameObject& barrier = box("Barrier", 6, false);
    GameObject& first = scene().createObject("First");
    GameObject& second = scene().createObject("Second");
    first.setActive(false);
    second.setActive(false);
    GameObject& gateObject = scene().createObject("Gate");
    auto* gate = gateObject.addComponent<ActivateOnStart>();
    gate->col = barrier.getComponent<BoxCollider>();
    gate->Object1 = &first;
    gate->Object2 = &second;
    frames(1);
    // A Ref notices the destruction, whereas `gate` and `gateObject` must not be used once the
    // next frame has run.
    Ref<GameObject> gateRef(&gateObject);
    gate->GameStart();
    EXPECT_FALSE(barrier.getComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    frames(1);
    EXPECT_FALSE(gateRef) << "the gate is gone, and its button with it";
    // With its collider on, the barrier would stop this ray 5.5 units ahead; the two activated
    // objects have no colliders that could be struck instead.
    EXPECT_FALSE(Physics::raycast(engine, view(), axis::forward))
        << "the barrier lets rays through";
}

TEST_F(SandboxToolsTest, ARandomSizeKeepsTheObjectFlatAndTurnsItAboutItsThinAxis) {
    struct Case {
        float min, max;
    };
    // Equal bounds pin the size to exactly 2. In the wider range chance plays a part, so five
    // objects are tried for each case.
    for (Case c : {Case{2, 2}, Case{0.5f, 3}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        for (int i = 0; i < 5; ++i) {
            GameObject& flat = scene().createObject("Flat");
            flat.transform().setRotation(rotation::angleAxis(90, axis::right));  // lying down
            // Axes noted before the component runs, to measure its turn against. Forward is the
            // thin axis, the one that ends up with scale 0.01.
            const Vector3 normal = flat.transform().forward();
            const Vector3 right = flat.transform().right();
            auto* size = flat.addComponent<randomScale>();
            size->Min = c.min;
            size->Max = c.max;
            frames(1);
            const Vector3 scale = flat.transform().localScale();
            EXPECT_EQ(scale.x, scale.y);
            EXPECT_GE(scale.x, c.min);
            EXPECT_LE(scale.x, c.max);
            EXPECT_EQ(scale.z, 0.01f);
            EXPECT_GT(glm::dot(flat.transform().forward(), normal), 0.9999f) << "still lying flat";
            // acos() covers 0 to 180 degrees, so a turn of 200 reads as 160, which is still whole.
            // The clamp keeps a dot product rounded just above 1 from giving NaN.
            const float turn = glm::degrees(
                std::acos(std::clamp(glm::dot(flat.transform().right(), right), -1.0f, 1.0f)));
            // Near 0 and 180 degrees acos() magnifies float error: a dot product 6e-8 short of 1
            // already reads as 0.02 degrees, which the tolerance has to cover.
            EXPECT_NEAR(turn, std::round(turn), 0.05f) << "a whole number of degrees";
            scene().destroy(flat);
        }
        frames(1);
    }
}

TEST_F(SandboxToolsTest, AChoiceSetsWhatTheInspectorSpawnsAndOnlyTheChosenOneIsMarked) {
    struct Entry {
        SpawnChoice* choice;
        GameObject* mark;
    };
    std::vector<Entry> entries;
    for (const char* name : {"crate", "bomb", "booster"}) {
        GameObject& button = scene().createObject(name);
        GameObject& mark = scene().createObject("Chosen", &button.transform());
        auto* choice = button.addComponent<SpawnChoice>();
        choice->inspector = inspector;
        choice->spawnObject = &engine.templates().get(name);
        choice->chosenMark = &mark;
        entries.push_back({choice, &mark});
    }
    // Set before the first frame, so the choices start with a spawn object already in place.
    inspector->selectedSpawnObject = &engine.templates().get("crate");
    frames(1);
    // One digit per entry in creation order, so "010" means that the bomb alone is marked.
    auto marks = [&] {
        std::string shown;
        for (const Entry& e : entries) shown += e.mark->activeSelf() ? "1" : "0";
        return shown;
    };
    EXPECT_EQ(marks(), "100") << "the scene's own choice is shown";
    entries[1].choice->Choose();
    // The mark of the previous choice has to go out in this frame too, although nothing is called
    // on that choice.
    frames(1);
    EXPECT_EQ(inspector->selectedSpawnObject.get(), &engine.templates().get("bomb"));
    EXPECT_EQ(marks(), "010");
    entries[2].choice->Choose();
    frames(1);
    EXPECT_EQ(marks(), "001");
}

TEST_F(SandboxToolsTest, TheToggleShowsThePanelAndReloadsTheLatestPickEachTime) {
    GameObject& first = box("First", 6);
    GameObject& second = box("Second", 6);
    second.transform().setPosition(view() + Vector3(2, 0, 6));
    auto* toggle = scene().createObject("Toggle").addComponent<InspectorToggle>();
    auto* caption = scene().createObject("Caption").addComponent<Text>();
    toggle->panel = panel;
    toggle->inspector = inspector;
    toggle->label = caption;
    // Disabled on purpose while the panel is shown, so the check after the first frame proves that
    // the toggle brings the two into step.
    inspector->setEnabled(false);
    panel->setActive(true);  // the panel shows at first; the toggle's start step hides nothing
    frames(1);
    EXPECT_TRUE(inspector->enabled()) << "the inspector follows the panel";
    toggle->Toggle();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(inspector->enabled());
    // The caption names what the next press does, not the present state.
    EXPECT_EQ(caption->text, "Inspect");

    // The editor goes on picking while the panel is closed; the inspector catches up on opening.
    tap(first);
    toggle->Toggle();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(caption->text, "Close");
    EXPECT_EQ(inspector->selectedObject.get(), &first);
    tap(second);
    EXPECT_EQ(inspector->selectedObject.get(), &second) << "open, it follows the pick";
    EXPECT_EQ(texts()[0], "2");
    toggle->Toggle();
    tap(first);
    EXPECT_EQ(inspector->selectedObject.get(), &second) << "closed, it waits";
    toggle->Toggle();
    EXPECT_EQ(inspector->selectedObject.get(), &first) << "and takes the latest pick on opening";
    // "First" stands at x = 0 and "Second" at x = 2, so the fields were reloaded along with the
    // reference.
    EXPECT_EQ(texts()[0], "0");
}

}  // namespace
}  // namespace ragbox::test
