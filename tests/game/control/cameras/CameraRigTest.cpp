// The camera rigs and the cursor switch on the headless engine, driven by scripted input
// through the real input facade.
#include <cmath>

#include "../ControlFixture.h"
#include "game/control/CameraController.h"
#include "game/control/CameraShake.h"
#include "game/control/ExtendedFlycam.h"
#include "game/control/FreeLookCam.h"
#include "game/control/Mouse.h"
#include "platform/math/Rotation.h"

namespace ragbox::test {
namespace {

// Puts each rig on a fresh object, steps it with scripted input and compares its transform with a
// position or angle worked out by hand. Frames last 0.02 s, so speeds per second are checked over
// about 50 of them. The rigs find what they follow in the scene, and they share the engine's
// cursor and key state, so a test that reuses the engine for several cases has to undo its input
// first.
class CameraRigTest : public ControlFixture {
protected:
    GameObject& target(Vector3 at) {
        GameObject& object = scene().createObject("Target");
        // No test hands this object to a rig. The tag is what links them, so the target is created
        // before the rig.
        object.setTag("Player");
        object.transform().setPosition(at);
        return object;
    }
    CameraController& orbitCamera() {
        auto* rig = scene().createObject("Orbit").addComponent<CameraController>();
        rig->offsetHeight = 3;
        rig->offsetDistance = 5;
        // A blend factor of 50 x 0.02 = 1 leaves no lag, which lets the tests compare exact
        // positions after a few frames.
        rig->smoothing = 50;  // 50 x 0.02 s: reaches the goal every frame
        rig->rotateSpeed = 2;
        return *rig;
    }
    /// Degrees between the camera's forward axis and the direction to `point`.
    static float aimError(const Transform& camera, Vector3 point) {
        Vector3 to = glm::normalize(point - camera.position());
        // Rounding can push the dot product of two unit vectors slightly above 1, where `acos`
        // returns NaN and the comparison would fail for a perfect aim.
        return glm::degrees(std::acos(std::clamp(glm::dot(to, camera.forward()), -1.0f, 1.0f)));
    }
};

TEST_F(CameraRigTest, CameraControllerRestsAtTheOffsetPointAndOrbitsWithE) {
    target(Vector3(0));
    CameraController& rig = orbitCamera();
    frames(3);
    EXPECT_NEAR(glm::distance(rig.transform().position(), Vector3(0, 3, -5)), 0, 1e-4f);
    EXPECT_LT(aimError(rig.transform(), Vector3(0)), 0.01f);
    input("key down e");
    frames(10);
    Vector3 flat = rig.transform().position();
    float degrees = glm::degrees(std::atan2(flat.x, flat.z) - std::atan2(0.0f, -5.0f));
    // `remainder` folds the difference into -180 to 180. The start direction reads as 180 degrees,
    // so an end direction of -160 gives -340, which folds to the 20 that were turned.
    EXPECT_NEAR(std::fabs(std::remainder(degrees, 360.0f)), 20, 0.01f) << "2 degrees a frame";
    EXPECT_NEAR(flat.y, 3, 1e-4f);
}

TEST_F(CameraRigTest, CameraControllerOffsetIsAnAbsolutePointAndFFreezesButKeepsLooking) {
    GameObject& player = target(Vector3(10, 0, 0));
    CameraController& rig = orbitCamera();
    frames(3);
    // The offset was set to the point (10, 3, -5) from the target's world position and is then
    // added to the target again, so the 10 counts twice and x becomes 20.
    EXPECT_NEAR(glm::distance(rig.transform().position(), Vector3(20, 3, -5)), 0, 1e-4f);
    input("key tap f");
    frames(1);
    EXPECT_FALSE(rig.following);
    const Vector3 frozen = rig.transform().position();
    // Moved after the freeze, so the next checks separate the two effects: the position must hold
    // while the aim must turn to the new place.
    player.transform().setPosition(Vector3(0, 0, 8));
    frames(5);
    EXPECT_NEAR(glm::distance(rig.transform().position(), frozen), 0, 1e-5f);
    EXPECT_LT(aimError(rig.transform(), Vector3(0, 0, 8)), 0.01f);
}

TEST_F(CameraRigTest, FlycamFliesInRealTimeAndFastWinsOverSlow) {
    struct Case {
        const char* keys;
        float distance;
    };
    // The plain speed is 10 a second, control makes it a quarter and shift three times as much.
    // With both held the result is 30, so shift wins.
    for (Case c : {Case{"", 10}, Case{"key down left ctrl", 2.5f},
                   Case{"key down left shift\nkey down right ctrl", 30}}) {
        SCOPED_TRACE(c.keys);
        GameObject& object = scene().createObject("Flycam");
        auto* cam = object.addComponent<ExtendedFlycam>();
        // Gives the camera its first frame at normal time before the clock is stopped.
        frames(1);
        engine.time().setTimeScale(0);
        if (*c.keys) input(c.keys);
        input("axis Vertical 1");  // a stick held full forward, no keyboard ramp
        // The input acts in this frame, so the start is measured after it and the 50 frames that
        // follow are all flown at full speed.
        frames(1);
        const Vector3 start = object.transform().position();
        frames(50);
        EXPECT_NEAR(glm::distance(object.transform().position(), start), c.distance, 1e-3f)
            << "one second of real time at time scale 0";
        EXPECT_EQ(cam->rotationY, 0);
        // Keys and axes stay held across cases, as does the time scale. Without this release the
        // next case would begin with the modifiers of this one.
        input("axis Vertical 0\nkey up left ctrl\nkey up right ctrl\nkey up left shift");
        frames(1);
        engine.time().setTimeScale(1);
        // Keeps this camera from answering the input of the next case.
        object.setActive(false);
    }
}

TEST_F(CameraRigTest, FlycamPitchStopsAtNinetyDegreesAndQClimbs) {
    GameObject& object = scene().createObject("Flycam");
    auto* cam = object.addComponent<ExtendedFlycam>();
    frames(1);
    EXPECT_EQ(engine.input().cursorLockState(), CursorLockMode::Locked);
    // The second argument delays a line by that many frames, which spreads the pointer moves over
    // the 20 frames run below.
    for (int i = 0; i < 20; ++i) input("pointer delta 0 400", i);
    frames(20);
    EXPECT_FLOAT_EQ(cam->rotationY, 90);
    EXPECT_NEAR(object.transform().up().y, 0, 1e-4f) << "looking straight up";
    const float y = object.transform().position().y;
    input("key down q");
    frames(51);
    // Checked as a distance and not as a height, because a camera looking straight up has its own
    // up axis lying level.
    EXPECT_NEAR(glm::distance(object.transform().position(), Vector3(0, y, 0)), 4, 0.1f);
}

// Adds a rig with the chain the free look camera works on: the rig turns and moves, the pivot
// below it tilts, and the view hangs 4 units behind the pivot. `buildRig` completes this chain
// while the rig is inactive.
class FreeLookCamTest : public CameraRigTest {
protected:
    FreeLookCam& buildRig(bool lockCursor) {
        GameObject& rigObject = scene().createObject("Rig");
        rigObject.setActive(false);  // its creation step runs once the fields are set
        GameObject& pivot = scene().createObject("Pivot", &rigObject.transform());
        GameObject& view = scene().createObject("Cam", &pivot.transform());
        view.transform().setLocalPosition(Vector3(0, 0, -4));
        view.addComponent<Camera>();
        rig = rigObject.addComponent<FreeLookCam>();
        rig->m_LockCursor = lockCursor;
        rigObject.setActive(true);
        // The local reference hides the member of the same name, hence the `this->`.
        this->pivot = &pivot.transform();
        return *rig;
    }
    FreeLookCam* rig = nullptr;
    Transform* pivot = nullptr;
};

TEST_F(FreeLookCamTest, TiltStaysInRangeAndTheRigFollowsItsTarget) {
    target(Vector3(4, 0, 0));
    buildRig(false);
    for (int i = 0; i < 10; ++i) input("pointer delta 300 -400", i);
    frames(10);
    EXPECT_FLOAT_EQ(rig->m_TiltAngle, 75);
    // The look angle adds up without wrapping: ten frames of 30 x 1.5 = 45 make 450, not 90.
    EXPECT_NEAR(rig->m_LookAngle, 10 * 30 * 1.5f, 1e-3f);
    EXPECT_NEAR(rotation::toEuler(pivot->localRotation()).x, 75, 1e-2f);
    // Crossing from 75 to -45 takes 120 degrees, far less than these ten moves ask for, so the
    // lower limit is reached as well.
    for (int i = 0; i < 10; ++i) input("pointer delta 0 400", i);
    frames(10);
    EXPECT_FLOAT_EQ(rig->m_TiltAngle, -45);
    frames(400);
    EXPECT_NEAR(rig->transform().position().x, 4, 0.01f) << "follows at m_MoveSpeed per second";
}

TEST_F(FreeLookCamTest, EscapeFreezesAndFreesTheCursorAndAReleaseTakesItBack) {
    buildRig(true);
    frames(1);
    EXPECT_EQ(engine.input().cursorLockState(), CursorLockMode::Locked);
    input("key tap escape");
    frames(1);
    EXPECT_TRUE(rig->freeze);
    EXPECT_TRUE(engine.input().cursorVisible());
    input("pointer delta 100 0");
    frames(1);
    EXPECT_EQ(rig->m_LookAngle, 0) << "frozen";
    // The press and the release fall in separate frames, and the release is what ends the freeze,
    // so two frames are needed.
    input("pointer tap 0");
    frames(2);
    EXPECT_FALSE(rig->freeze);
    EXPECT_EQ(engine.input().cursorLockState(), CursorLockMode::Locked);
    // Switching the rig off has to give the cursor back, or it would stay locked with no rig left
    // to free it.
    rig->setEnabled(false);
    frames(1);
    EXPECT_EQ(engine.input().cursorLockState(), CursorLockMode::None);
}

TEST_F(CameraRigTest, CameraShakeJittersAroundTheParentsOriginAtRestingHeight) {
    GameObject& object = scene().createObject("Shaker");
    object.transform().setLocalPosition(Vector3(3, 1.6f, 3));
    auto* shake = object.addComponent<CameraShake>();
    shake->Magnitude = 0.2f;
    float widestX = 0, widestZ = 0;
    for (int i = 0; i < 200; ++i) {
        frames(1);
        const Vector3 at = object.transform().localPosition();
        // Sideways the jitter spans half the magnitude, 0.2 x 0.5 = 0.1, and along z the full 0.2.
        // The 3 set on both axes is dropped, while the height of 1.6 is kept.
        ASSERT_LE(std::fabs(at.x), 0.1f);
        ASSERT_LE(std::fabs(at.z), 0.2f);
        ASSERT_FLOAT_EQ(at.y, 1.6f);
        widestX = std::max(widestX, std::fabs(at.x));
        widestZ = std::max(widestZ, std::fabs(at.z));
    }
    // The bounds above would also pass for a camera that never moved. Over 200 frames it must come
    // within a fifth of each limit at least once.
    EXPECT_GT(widestX, 0.08f);
    EXPECT_GT(widestZ, 0.16f);
}

TEST_F(CameraRigTest, MouseHoldsTheCursorStateEveryFrame) {
    auto* mouse = scene().createObject("Mouse").addComponent<Mouse>();
    mouse->Lock = true;
    frames(1);
    EXPECT_EQ(engine.input().cursorLockState(), CursorLockMode::Locked);
    EXPECT_FALSE(engine.input().cursorVisible());
    // Stands for other code changing the cursor between frames. The component writes its state on
    // each tick, so the change lasts until the next one.
    engine.input().setCursorLockState(CursorLockMode::None);
    frames(1);
    EXPECT_EQ(engine.input().cursorLockState(), CursorLockMode::Locked) << "taken back";
    mouse->Lock = false;
    frames(1);
    EXPECT_EQ(engine.input().cursorLockState(), CursorLockMode::None);
    EXPECT_TRUE(engine.input().cursorVisible());
}

}  // namespace
}  // namespace ragbox::test
