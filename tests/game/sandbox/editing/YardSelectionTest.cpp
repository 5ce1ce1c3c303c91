// Picking in the sandbox yard, run headless as the ragbox command runs it, with the pointer
// pressed through the real input facade under the crosshair (the cursor is locked): a press on
// a human selects the whole human by what it is, past any blood in the way; the level's fixed
// pieces are not selectable; and the open panel always shows the current selection's place in
// the yard.
#include <cmath>
#include <string>

#include "../../level/LevelRun.h"
#include "game/bodies/Character.h"
#include "game/control/FirstPersonController.h"
#include "game/sandbox/Editor.h"
#include "game/sandbox/EditorSelection.h"
#include "game/sandbox/Inspector.h"
#include "game/sandbox/InspectorNumber.h"
#include "game/sandbox/InspectorToggle.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

class YardSelection : public ::testing::Test {
protected:
    void SetUp() override {
        run.openYardWithKnife();
        if (HasFatalFailure()) return;
        editor = &run.component<Editor>("Editor");
    }
    Vector3 eye() { return run.at("FPSController/MainCamera").transform().position(); }
    /// Turns the view towards `point`.
    void aimAt(const Vector3& point) {
        run.aimAt(point);
        run.frames(2);
    }
    /// Presses and lets go of the left button under the crosshair, aimed at `point`.
    void pressAt(const Vector3& point) {
        aimAt(point);
        run.input("pointer tap 0");
        run.frames(2);
    }
    std::string shownName() {
        return run.component<Text>("InspectorPanel/Bar/SelectedName/Name").text;
    }
    std::string field(const std::string& axis) {
        return run.component<InputField>("InspectorPanel/Panel/Position/" + axis).text();
    }
    /// The three position texts that `point` loads as.
    static std::string texts(const Vector3& point) {
        InspectorNumber number;
        return number.format(point.x) + " " + number.format(point.y) + " " + number.format(point.z);
    }
    std::string shownPosition() { return field("X") + " " + field("Y") + " " + field("Z"); }

    LevelRun run;
    Editor* editor = nullptr;
};

TEST_F(YardSelection, APressOnAHumansLegSelectsTheWholeHumanPastTheBloodInFrontOfIt) {
    GameObject& human = run.at("TargetHuman");
    const Vector3 thigh = run.at("TargetHuman/Pelvis/UpperLegL").transform().position();
    // A pool of blood stood up between the eye and the leg, facing the eye, as a grown pool
    // lies in the way of a low aim: the press looks through it.
    GameObject& pool = run.engine.scene().instantiate(run.engine.templates().get("blood_splat"));
    Vector3 towardsEye = eye() - thigh;
    pool.transform().setPosition(thigh + towardsEye * 0.3f);
    pool.transform().setRotation(rotation::lookRotation(towardsEye));
    pool.transform().setLocalScale(Vector3(2, 2, 1));
    run.frames(2);

    pressAt(thigh);
    EXPECT_EQ(editor->selectedBody.get(), &human);
    EXPECT_EQ(shownName(), "Human");
}

TEST_F(YardSelection, NamesAreThoseAPersonWouldSay) {
    run.component<Character>("PitHuman").BecomeRagDoll();
    run.component<Character>("PitHuman").dead = true;
    struct Case {
        const char* path;
        const char* name;
    };
    for (Case c :
         {Case{"TargetHuman", "Human"}, Case{"FighterA", "Fighter"}, Case{"PitHuman", "Dead human"},
          Case{"Props/Crate3", "Crate"}, Case{"Props/Barrel1", "Barrel"},
          Case{"Explosives/Bomb0", "Bomb"}, Case{"Bottles/Bottle5", "Bottle"}}) {
        EXPECT_EQ(EditorSelection::spokenName(run.at(c.path)), c.name) << c.path;
    }
    EXPECT_EQ(EditorSelection::kindOf("GibChunk (2)"), "Gib chunk");
    EXPECT_EQ(EditorSelection::kindOf("Booster12"), "Booster");
}

TEST_F(YardSelection, APartSelectsItsHumanButThePlayersOwnBodyIsNotSelectable) {
    RaycastHit hit;
    hit.collider = run.at("TargetHuman/Pelvis/UpperLegL").getComponent<Collider>();
    EXPECT_EQ(EditorSelection::selected(hit), &run.at("TargetHuman"));
    hit.collider = run.at("FPSController/Body/Pelvis/UpperLegL").getComponent<Collider>();
    ASSERT_NE(hit.collider.get(), nullptr);
    EXPECT_EQ(EditorSelection::selected(hit), nullptr);
}

TEST_F(YardSelection, TheGroundAndTheWallsAreNotSelectable) {
    GameObject& human = run.at("TargetHuman");
    pressAt(human.transform().position() + Vector3(0, 1, 0));
    ASSERT_EQ(editor->selectedBody.get(), &human);
    pressAt(eye() + Vector3(0, -1.6f, 3));  // the concrete behind the player
    pressAt(eye() + Vector3(0, -1.6f, 9));  // the grass beyond it
    pressAt(run.at("Walls/WallSouth").transform().position());
    EXPECT_EQ(editor->selectedBody.get(), &human);
    EXPECT_EQ(shownName(), "Human");
}

TEST_F(YardSelection, TheOpenPanelShowsTheWorldPositionOfWhatWasPickedLast) {
    run.component<InspectorToggle>("InspectorPanel").Toggle();
    run.frames(1);
    Inspector& panel = run.component<Inspector>("InspectorPanel");
    ASSERT_TRUE(panel.isActiveAndEnabled());

    GameObject& human = run.at("TargetHuman");
    pressAt(human.transform().position() + Vector3(0, 1, 0));
    EXPECT_EQ(panel.selectedObject.get(), &human);
    EXPECT_EQ(shownPosition(), texts(human.transform().position()));

    GameObject& crate = run.at("Props/Crate1");  // a child of the props' group
    pressAt(crate.transform().position());
    EXPECT_EQ(panel.selectedObject.get(), &crate) << "picked with the panel open";
    EXPECT_EQ(shownPosition(), texts(crate.transform().position()));
    EXPECT_NE(shownPosition(), "0 0 0");
}

}  // namespace
}  // namespace ragbox::test
