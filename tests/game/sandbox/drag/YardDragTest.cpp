// Dragging in the sandbox yard with a firearm in hand, run headless as the ragbox command runs
// it, the left button pressed through the real input facade under the crosshair: the press
// that grabs a limp body fires nothing, nor does holding it, while a press on anything that
// cannot be dragged (a standing human, the sky) still shoots.
#include <cmath>
#include <string>

#include "../../level/LevelRun.h"
#include "game/bodies/Character.h"
#include "game/control/FirstPersonController.h"
#include "game/control/MouseForce.h"
#include "game/weapons/gun.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox::test {
namespace {

class YardDrag : public ::testing::Test {
protected:
    void SetUp() override {
        run.engine.loadScene("sandbox");
        run.frames(2);
        drag = &run.component<MouseForce>("FPSController/MainCamera");
    }
    /// Turns the view towards `point`.
    void aimAt(const Vector3& point) {
        run.aimAt(point);
        run.frames(2);
    }
    gun& inHand(const std::string& weapon, int upPresses) {
        for (int i = 0; i < upPresses; ++i) {
            run.input("key tap up");
            run.frames(2);
        }
        EXPECT_TRUE(run.at("WeaponHolder/Weapons/" + weapon).activeSelf());
        return run.component<gun>("WeaponHolder/Weapons/" + weapon);
    }
    /// TargetHuman gone limp and lying still; returns its pelvis.
    Rigidbody& limpPelvis() {
        run.component<Character>("TargetHuman").BecomeRagDoll();
        run.frames(120);
        return run.component<Rigidbody>("TargetHuman/Pelvis");
    }

    /// Grabs the limp body with `weapon` in hand, lifts it with the view, lets go, then
    /// presses on the sky.
    void grabAndHoldWith(const std::string& weapon, int upPresses) {
        gun& firearm = inHand(weapon, upPresses);
        Rigidbody& pelvis = limpPelvis();
        ASSERT_FALSE(pelvis.isKinematic());
        const int cartridges = firearm.clipLeft;
        aimAt(pelvis.position());
        run.input("pointer down 0");
        run.frames(2);
        Rigidbody* held = drag->selectedRigidbody.get();
        ASSERT_NE(held, nullptr) << "the press grabbed the body";
        EXPECT_TRUE(held->transform().isChildOf(run.at("TargetHuman").transform()));
        const float grabbedAt = held->position().y;
        aimAt(held->position() + Vector3(0, 1.5f, 0));  // the view lifts, and the body with it
        run.frames(40);
        EXPECT_GT(held->position().y, grabbedAt + 0.5f);
        EXPECT_EQ(firearm.clipLeft, cartridges) << "nothing fired while dragging";
        run.input("pointer up 0");
        run.frames(2);
        EXPECT_FALSE(drag->selectedRigidbody);

        aimAt(pelvis.position() + Vector3(0, 30, 0));  // the sky: nothing to grab
        run.input("pointer tap 0");
        run.frames(3);
        EXPECT_EQ(firearm.clipLeft, cartridges - 1) << "a press on nothing draggable shoots";
    }

    LevelRun run;
    MouseForce* drag = nullptr;
};

TEST_F(YardDrag, GrabbingAndHoldingALimpBodyFiresNotTheShotgun) {
    grabAndHoldWith("Shotgun", 0);
}

TEST_F(YardDrag, HoldingALimpBodyFiresNotTheAutomaticRifle) {
    grabAndHoldWith("Rifle", 1);
}

TEST_F(YardDrag, APressOnAStandingHumanShootsItAndGrabsNothing) {
    gun& shotgun = inHand("Shotgun", 0);
    Character& human = run.component<Character>("TargetHuman");
    aimAt(run.at("TargetHuman/Pelvis").transform().position());
    run.input("pointer tap 0");
    run.frames(3);
    EXPECT_FALSE(drag->selectedRigidbody) << "its animated limbs cannot be dragged";
    EXPECT_EQ(shotgun.clipLeft, 5);
    EXPECT_GT(human.pain, 0) << "the pellets struck it";
}

}  // namespace
}  // namespace ragbox::test
