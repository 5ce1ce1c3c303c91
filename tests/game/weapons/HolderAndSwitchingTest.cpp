// The weapon holder's follow and sway, the jolt of a shot, and the weapon switcher's
// wrap-around with the arrow keys.
#include "WeaponFixture.h"
#include "game/weapons/WeaponSwitching.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"

namespace ragbox::test {
namespace {

// Tests the weapon switcher, the holder that follows the camera, and the two together with a gun
// in hand. The switcher looks at the children of its own object in order, so a weapon's index is
// its place among them, and active turns their on and off states into a string to compare. Arrow
// keys take effect in a following frame, and the start step must run first to show the selected
// weapon. The holder is checked either after frames of a known length or straight after a call to
// Shoot.
class HolderAndSwitchingTest : public WeaponFixture {
protected:
    WeaponSwitching& switcher(int weapons, int selected) {
        GameObject& root = scene().createObject("Weapons", &holder->transform());
        for (int i = 0; i < weapons; ++i)
            scene().createObject("W" + std::to_string(i), &root.transform());
        auto* s = root.addComponent<WeaponSwitching>();
        // Set before the first frame, so the start step shows this weapon.
        s->selectedWeapon = selected;
        return *s;
    }
    // One digit per child in order, 1 for active: "010" means that only the second of three
    // weapons is shown.
    std::string active(WeaponSwitching& s) {
        std::string out;
        for (Transform* child : s.transform().children())
            out += child->gameObject().activeSelf() ? "1" : "0";
        return out;
    }
    // Both keys go down before the same frame, so the switcher sees them together, and a step up
    // and a step down cancel out.
    void pressBoth() {
        queue->keyDown(KeyCode::UpArrow);
        queue->keyDown(KeyCode::DownArrow);
        frames(1);
        queue->keyUp(KeyCode::UpArrow);
        queue->keyUp(KeyCode::DownArrow);
        frames(1);
    }
};

TEST_F(HolderAndSwitchingTest, ArrowsCycleThroughTheWeaponsAndWrapAtBothEnds) {
    struct Case {
        int selected;
        std::vector<KeyCode> keys;
        int expected;
        const char* activeAfter;
    };
    // Up adds one and down takes one away, wrapping past either end. From 1, three downs go to 0,
    // 2 and 1, so the switcher must wrap in the middle of a sequence too.
    const Case cases[] = {
        {2, {KeyCode::UpArrow}, 0, "100"},
        {0, {KeyCode::DownArrow}, 2, "001"},
        {0, {KeyCode::UpArrow, KeyCode::UpArrow}, 2, "001"},
        {1, {KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::DownArrow}, 1, "010"},
        {5, {KeyCode::UpArrow}, 0, "100"},     // beyond the last: wraps to the first
        {-3, {KeyCode::DownArrow}, 2, "001"},  // before the first: wraps to the last
    };
    for (const Case& c : cases) {
        WeaponSwitching& s = switcher(3, c.selected);
        frames(1);
        for (KeyCode key : c.keys) pressKey(key);
        EXPECT_EQ(s.selectedWeapon, c.expected) << "from " << c.selected;
        EXPECT_EQ(active(s), c.activeAfter) << "from " << c.selected;
        scene().destroy(s.gameObject());
        frames(1);
    }
}

TEST_F(HolderAndSwitchingTest,
       StartShowsOneWeaponAnIndexOutsideShowsNoneAndBothArrowsChangeNothing) {
    WeaponSwitching& s = switcher(3, 1);
    frames(1);
    EXPECT_EQ(active(s), "010");
    // A second weapon is switched on by hand as a marker: if the switcher applied its selection
    // again, this one would be turned off and the result would be "010".
    s.transform().child(0)->gameObject().setActive(true);  // not re-selected unless it changes
    pressBoth();
    EXPECT_EQ(s.selectedWeapon, 1);
    EXPECT_EQ(active(s), "110");
    s.selectedWeapon = 7;
    // Writing the field alone changes nothing until the selection is applied. Index 7 matches no
    // child, so each one is turned off.
    s.SelectWeapon();
    EXPECT_EQ(active(s), "000");
}

TEST_F(HolderAndSwitchingTest, AReloadCutOffBySwitchingIsAbandonedAndClearedOnReturn) {
    GameObject& root = scene().createObject("Weapons", &holder->transform());
    gun& g = addGun(3, 2);
    // The gun is attached before the knife is created, which makes it index 0 and the knife index
    // 1.
    g.transform().setParent(&root.transform());
    scene().createObject("Knife", &root.transform());
    auto* s = root.addComponent<WeaponSwitching>();
    frames(1);
    pressKey(KeyCode::R);
    EXPECT_TRUE(g.reloading);
    pressKey(KeyCode::UpArrow);
    EXPECT_FALSE(g.gameObject().activeSelf());
    // 300 frames are 5 s, longer than a full reload of 4.5 s, so a reload still running on the
    // hidden gun would have finished.
    frames(300);
    pressKey(KeyCode::DownArrow);
    EXPECT_EQ(s->selectedWeapon, 0);
    EXPECT_FALSE(g.reloading);
    EXPECT_EQ(g.clipLeft, 0) << "the clip stays as far as the reload had got";
    // The spare clip is deducted at the refill, which never came, so both remain.
    EXPECT_EQ(g.totalClips, 2);
}

TEST_F(HolderAndSwitchingTest, TheHolderKeepsItsWorldOffsetAndItsRotationLagsBehindTheCamera) {
    holder->transform().setPosition(Vector3(0.3f, 1.4f, 0.2f));
    frames(1, 0.02f);
    // The offset is the holder's position less the camera's at 1.6 m: 1.4 - 1.6 = -0.2 in height.
    EXPECT_NEAR(glm::length(follow->v3Offset - Vector3(0.3f, -0.2f, 0.2f)), 0, 1e-5f);
    player->transform().setPositionAndRotation(Vector3(5, 0, 5),
                                               rotation::fromEuler(Vector3(0, 90, 0)));
    controller->m_MouseLook.m_CharacterTargetRot =
        player->transform().rotation();  // the look keeps it
    frames(1, 0.02f);
    // The offset does not turn with the camera.
    EXPECT_NEAR(glm::length(holder->transform().position() - Vector3(5.3f, 1.4f, 5.2f)), 0, 1e-4f);
    // In one frame the holder covers 3 * 0.02 = 6 percent of the angle, so 84.6 of the 90 degrees
    // remain.
    EXPECT_NEAR(rotation::angle(holder->transform().rotation(), camera->transform().rotation()),
                90 * (1 - 3 * 0.02f), 0.05f);
}

TEST_F(HolderAndSwitchingTest, AShotTiltsTheHolderUpAndOnlyHipFireJittersTheWeaponCamera) {
    frames(1);
    // A position far outside the jitter range serves as a marker: it must survive a shot while
    // aiming and be replaced by the first one from the hip.
    gunCam->setLocalPosition(Vector3(0.5f));
    follow->Aiming = true;
    follow->Shoot();
    // One shot tilts the holder by one degree, so the forward direction rises by sin(1°), about
    // 0.0175.
    EXPECT_NEAR(holder->transform().forward().y, std::sin(glm::radians(1.0f)), 1e-4f);
    EXPECT_EQ(gunCam->localPosition(), Vector3(0.5f));
    follow->Aiming = false;
    // The bounds still hold after 200 shots, so each shot sets a new position instead of adding to
    // the last one.
    for (int i = 0; i < 200; ++i) {
        follow->Shoot();
        Vector3 p = gunCam->localPosition();
        ASSERT_LE(std::abs(p.x), 0.01f + 1e-6f);
        ASSERT_LE(std::abs(p.z), 0.02f + 1e-6f);
        ASSERT_EQ(p.y, 0);
    }
}

}  // namespace
}  // namespace ragbox::test
