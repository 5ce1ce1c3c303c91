// The physics tools in the yard, through the real input facade under the crosshair: the wheel
// pushes and pulls a held body, R turns it without turning the view, the right button freezes
// it, V and C weld and rope bodies, clear all empties the yard; each is one undo step, and the
// history keeps the newest hundred.
#include <glm/geometric.hpp>

#include "ToolsFixture.h"
#include "game/control/FirstPersonController.h"
#include "game/control/MouseForce.h"
#include "game/sandbox/ClearAll.h"
#include "game/sandbox/PoseSnapshot.h"
#include "game/sandbox/PoseStep.h"
#include "game/sandbox/Spawnable.h"
#include "game/weapons/WeaponSwitching.h"
#include "game/weapons/gun.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RopeJoint.h"
#include "platform/physics/WeldJoint.h"
#include "platform/render/LineRenderer.h"

namespace ragbox::test {
namespace {

// Adds the drag tool to the yard fixture, along with a grab and release pair that the tests build
// on. A test that calls grabCrate() holds the left button down from then on, until letGo()
// releases it.
class YardPhysicsTools : public SandboxToolsRun {
protected:
    // The base set-up has to come first: it opens the yard, and the camera that carries the drag
    // tool is looked up in that loaded scene.
    void SetUp() override {
        SandboxToolsRun::SetUp();
        drag = &run.component<MouseForce>("FPSController/MainCamera");
    }
    /// A small loose crate on the grass, grabbed under the crosshair.
    Rigidbody& grabCrate() {
        // ground(3, -1.5f) subtracts both arguments from the eye, so the spot is x = eye.x + 1.5,
        // z = eye.z - 3. The thirty frames let the crate come to rest, and the aim is then taken
        // again from the body's settled position, not from the spot asked for.
        GameObject& crate = place("box", ground(3, -1.5f));
        run.frames(30);
        Rigidbody& body = *crate.getComponent<Rigidbody>();
        aimAt(body.position());
        run.input("pointer down 0");
        run.frames(2);
        // This check does not stop the test: the body is returned even when the grab failed, so a
        // failure here explains the ones that follow in the caller.
        EXPECT_EQ(drag->selectedRigidbody.get(), &body);
        return body;
    }
    // The two frames after the release give the tool time to end the drag before a test looks at
    // the history, where the wheel test expects "Drag Box" on top.
    void letGo() {
        run.input("pointer up 0");
        run.frames(2);
    }
    MouseForce* drag = nullptr;
};

// Two distances are followed: selectionDistance, the tool's own setting, which must change
// exactly, and the measured gap between eye and body, which follows through physics and so gets a
// tolerance of 0.5. Each scroll unit is worth half a metre: 4 adds 2, then -2 takes 1 away,
// leaving picked + 1.
TEST_F(YardPhysicsTools, TheWheelPushesAndPullsTheHeldBodyAndChangesNoWeapon) {
    Rigidbody& body = grabCrate();
    const int weapon = run.component<WeaponSwitching>("WeaponHolder/Weapons").selectedWeapon;
    const float picked = drag->selectionDistance;
    run.frames(30);
    const float held = glm::distance(body.position(), eye());
    run.input("scroll 0 4");
    run.frames(60);
    EXPECT_FLOAT_EQ(drag->selectionDistance, picked + 2);
    const float pushed = glm::distance(body.position(), eye());
    EXPECT_NEAR(pushed - held, 2, 0.5f) << "pushed away";
    run.input("scroll 0 -2");
    run.frames(60);
    EXPECT_FLOAT_EQ(drag->selectionDistance, picked + 1);
    EXPECT_NEAR(pushed - glm::distance(body.position(), eye()), 1, 0.5f) << "pulled back";
    EXPECT_EQ(run.component<WeaponSwitching>("WeaponHolder/Weapons").selectedWeapon, weapon);
    letGo();
    EXPECT_EQ(history->nextUndo(), "Drag Box");
}

// Goes through the real clicks rather than place(), so it also covers the hand-over from the
// menu's free cursor to the locked one that aiming needs. The tile chosen must spawn something
// with a Rigidbody, as the component is dereferenced unchecked.
TEST_F(YardPhysicsTools, AThingPlacedFromTheMenuIsDraggedOnceTheMenuIsClosed) {
    aimAt(ground(3, -1.5f));
    run.input("key tap q");
    run.frames(2);
    run.click("SpawnMenu/SpawnPanel/TabProps");
    run.click("SpawnMenu/SpawnPanel/Tile2");
    ASSERT_TRUE(menu->placedObject);
    Rigidbody& body = *menu->placedObject->getComponent<Rigidbody>();
    run.input("key tap q");
    run.frames(30);
    EXPECT_EQ(run.engine.input().cursorLockState(), CursorLockMode::Locked)
        << "closing takes the mouse back";
    // Aimed afresh because the body has had thirty frames to fall or roll since it was placed.
    aimAt(body.position());
    run.input("pointer down 0");
    run.frames(2);
    EXPECT_EQ(drag->selectedRigidbody.get(), &body);
    letGo();
}

TEST_F(YardPhysicsTools, ADragIsUndoneToThePoseOfThePick) {
    Rigidbody& body = grabCrate();
    const Vector3 before = body.position();
    // The new aim is 1.5 to the side and 1 up. After the release the crate drops again, so it is
    // mainly the sideways part that must keep it more than 0.8 from the start; without that gap
    // the undo check below would prove nothing.
    aimAt(body.position() + Vector3(1.5f, 1, 0));
    run.frames(40);
    letGo();
    run.frames(60);
    ASSERT_GT(glm::distance(body.position(), before), 0.8f);
    history->Undo();
    // A single frame is enough to see the restored pose and leaves physics little time to move the
    // body away from it.
    run.frames(1);
    EXPECT_LT(glm::distance(body.position(), before), 1e-3f);
    history->Redo();
    run.frames(1);
    EXPECT_GT(glm::distance(body.position(), before), 0.8f);
}

TEST_F(YardPhysicsTools, RHeldTurnsTheHeldBodyAndNotTheView) {
    Rigidbody& body = grabCrate();
    const Quaternion bodyBefore = body.rotation();
    const Quaternion viewBefore = view().rotation();
    run.input("key down r");
    // The movement is spread over frames, 20 a frame for 20 frames, 400 in all, as a hand would
    // move the mouse while R is down.
    for (int i = 0; i < 20; ++i) {
        run.input("pointer delta 20 0");
        run.frames(1);
    }
    run.input("key up r");
    run.frames(2);
    // The inverse of the old rotation times the new one is the turn between them, and its angle is
    // one number to compare whatever the axis.
    EXPECT_GT(glm::degrees(glm::angle(glm::inverse(bodyBefore) * body.rotation())), 30)
        << "the crate turned";
    EXPECT_LT(glm::degrees(glm::angle(glm::inverse(viewBefore) * view().rotation())), 2)
        << "the view stood still";
    EXPECT_FALSE(run.component<gun>("WeaponHolder/Weapons/Shotgun").reloading);
    letGo();
}

TEST_F(YardPhysicsTools, TheRightButtonFreezesTheHeldBodyInPlaceAndUndoFreesIt) {
    Rigidbody& body = grabCrate();
    // Lifted by about a metre first, so that a frozen body can be told from a resting one and
    // there is room for the fall of more than 0.5 expected after the undo.
    aimAt(body.position() + Vector3(0, 1, 0));
    run.frames(30);
    run.input("pointer tap 1");
    run.frames(2);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FALSE(drag->selectedRigidbody) << "the freeze lets go";
    const Vector3 frozenAt = body.position();
    // The left button was still down during the freeze. Letting it go now must neither drop the
    // body nor put a drag step above "Freeze Box" in the history.
    letGo();
    run.frames(60);
    EXPECT_LT(glm::distance(body.position(), frozenAt), 1e-3f) << "hangs in the air";
    EXPECT_EQ(history->nextUndo(), "Freeze Box");
    history->Undo();
    run.frames(60);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_LT(body.position().y, frozenAt.y - 0.5f) << "falls once freed";
    history->Redo();
    EXPECT_TRUE(body.isKinematic());

    // A right click on a body it froze, with nothing held, frees it again.
    aimAt(body.position());
    run.input("pointer tap 1");
    run.frames(2);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_EQ(history->nextUndo(), "Unfreeze Box");
}

// The first press of V or C marks a body and the second completes the joint, which sits on the
// first body's object and points to the second. Undo switches the joint off without removing the
// component, so the weld and rope pointers stay usable through undo and redo.
TEST_F(YardPhysicsTools, VWeldsTwoBodiesAndCTiesARopeBothUndoable) {
    GameObject& a = place("box", ground(3, -1.5f));
    GameObject& b = place("box", ground(3, -0.5f));
    run.frames(30);
    aimAt(a.transform().position());
    run.input("key tap v");
    run.frames(2);
    aimAt(b.transform().position());
    run.input("key tap v");
    run.frames(2);
    WeldJoint* weld = a.getComponent<WeldJoint>();
    ASSERT_NE(weld, nullptr);
    EXPECT_EQ(weld->connectedBody.get(), b.getComponent<Rigidbody>());
    run.frames(2);
    EXPECT_TRUE(weld->holding());
    history->Undo();
    run.frames(2);
    EXPECT_FALSE(weld->holding());
    history->Redo();
    run.frames(2);
    EXPECT_TRUE(weld->holding());

    // A rope from the first crate to a point on the ground beside it.
    const Vector3 crateTop = a.transform().position() + Vector3(0, 0.2f, 0);
    aimAt(crateTop);
    // Both ends are measured with the crosshair's ray just before each key press, since the rope
    // is expected to run between the points hit and not between the bodies' centres.
    const Vector3 first = crosshairPoint();
    run.input("key tap c");
    run.frames(2);
    aimAt(ground(4, -3));
    const Vector3 second = crosshairPoint();
    run.input("key tap c");
    run.frames(2);
    RopeJoint* rope = a.getComponent<RopeJoint>();
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->connectedBody.get(), nullptr) << "tied to the ground";
    EXPECT_NEAR(rope->maxDistance(), glm::distance(first, second), 0.05f);
    LineRenderer& line = run.component<LineRenderer>(a.path() + "/Rope");
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(history->nextUndo(), "Rope from " + a.name() + " to the ground");
    history->Undo();
    run.frames(2);
    EXPECT_FALSE(rope->enabled());
    EXPECT_FALSE(line.gameObject().activeInHierarchy());
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

TEST_F(YardPhysicsTools, ClearAllAsksFirstAndEmptiesTheYardAsOneUndoableStep) {
    ClearAll& clear = run.component<ClearAll>("SandboxTools");
    std::vector<Ref<GameObject>> things;
    // Only root objects are scanned here, so the three props named below, which sit under Props
    // and Bottles, are added by path. They also bring in things whose parent has to be restored.
    for (GameObject* root : run.scene().roots())
        if (root->getComponent<Spawnable>()) things.push_back(*root);
    for (const char* prop : {"Props/Crate1", "Props/Barrel2", "Bottles/Bottle1"})
        things.push_back(run.at(prop));
    ASSERT_GT(things.size(), 8u) << "the yard's humans, crates, barrels, bottles and bombs";
    clear.Ask();
    run.frames(1);
    EXPECT_TRUE(run.at("SandboxTools/ClearQuestion").activeSelf());
    clear.Cancel();
    EXPECT_FALSE(run.at("SandboxTools/ClearQuestion").activeSelf());
    for (const auto& thing : things) EXPECT_TRUE(thing->activeInHierarchy());

    clear.Ask();
    clear.Confirm();
    run.frames(2);
    // At least, not exactly: the list holds the roots and three named props, while the clearing
    // may also take other nested things.
    EXPECT_GE(clear.lastCleared, static_cast<int>(things.size()));
    for (const auto& thing : things) EXPECT_FALSE(thing->activeInHierarchy()) << thing->name();
    EXPECT_TRUE(run.at("FPSController").activeInHierarchy()) << "the player stays";
    history->Undo();
    run.frames(2);
    for (const auto& thing : things) EXPECT_TRUE(thing->activeInHierarchy()) << thing->name();
    EXPECT_EQ(run.at("Props/Crate1").transform().parent(), &run.at("Props").transform())
        << "back in its place";
}

TEST_F(YardPhysicsTools, TheHistoryKeepsTheNewestHundredStepsAndANewStepDropsTheUndoneOnes) {
    GameObject& crate = place("box", ground(3));
    // Placing the crate recorded a step of its own, which would spoil the counts below.
    history->Clear();
    Rigidbody& body = *crate.getComponent<Rigidbody>();
    // Kinematic, so that gravity and contacts cannot shift the crate between the poses set by
    // hand.
    body.setIsKinematic(true);
    const Vector3 start = crate.transform().position();
    // Each step is recorded after the move is made, with the pose before and the pose after. Of
    // 120 moves the first 20 fall off the old end, leaving moves 21 to 120.
    for (int i = 1; i <= 120; ++i) {
        PoseSnapshot before(crate);
        crate.transform().setPosition(start + Vector3(0, 0.01f * i, 0));
        history->record(std::make_unique<PoseStep>("Move", std::move(before), PoseSnapshot(crate)));
    }
    EXPECT_EQ(history->undoCount, 100);
    // Fifty more undos than there are steps: the surplus ones must do nothing. The oldest step
    // kept starts where move 20 ended, at 20 * 0.01 = 0.2 above the start.
    for (int i = 0; i < 150; ++i) history->Undo();
    EXPECT_EQ(history->undoCount, 0);
    EXPECT_EQ(history->redoCount, 100);
    EXPECT_NEAR(crate.transform().position().y, start.y + 0.2f, 1e-4f)
        << "back to the 20th move, the oldest kept";
    history->Redo();
    EXPECT_NEAR(crate.transform().position().y, start.y + 0.21f, 1e-4f);
    // One redo has left 1 step to undo and 99 to redo. Recording now discards those 99 and adds
    // its own step, which makes 2 to undo.
    PoseSnapshot before(crate);
    crate.transform().setPosition(start);
    history->record(std::make_unique<PoseStep>("Move", std::move(before), PoseSnapshot(crate)));
    EXPECT_EQ(history->redoCount, 0);
    EXPECT_EQ(history->undoCount, 2);
}

}  // namespace
}  // namespace ragbox::test
