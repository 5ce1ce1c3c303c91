// Removal by timer, by leaving every camera's view and by letting children go, and the
// behaviour swap that depends on being seen.
#include "game/library/spawning/DestroyAfterTime.h"
#include "game/library/spawning/DestroyAndDetachChildrenAtStart.h"
#include "game/library/spawning/DestroyOnInvisible.h"
#include "game/library/spawning/DetachFromParent.h"
#include "game/library/spawning/ToggleBehavioursOnInvisible.h"
#include "platform/math/Rotation.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/library/spawning/SpawningFixture.h"

namespace ragbox::test {
namespace {

class LibraryRemovalTest : public SpawningFixture {
protected:
    /// The main camera at the origin looking along +z, with a collider tagged "MainCamera".
    GameObject& mainCamera() {
        GameObject& camera = scene().createObject("Camera");
        camera.setTag("MainCamera");
        camera.addComponent<Camera>();
        camera.addComponent<SphereCollider>()->setRadius(0.3f);
        return camera;
    }
    /// A unit cube that cameras can see, at `position`.
    GameObject& visibleCube(const std::string& name, const Vector3& position) {
        GameObject& cube = scene().createObject(name);
        cube.transform().setPosition(position);
        cube.addComponent<MeshRenderer>()->mesh = MeshPrimitives::cube();
        return cube;
    }
};

// At 1/64 s a frame, the 0.5 s delay is 32 frames. After 31 frames the object must still exist,
// and after 33 it must be gone.
TEST_F(LibraryRemovalTest, DestroyAfterTimeWaitsItsDelayOfGameTime) {
    behaviourAt<DestroyAfterTime>("Flash").delay = 0.5f;
    frames(31);
    EXPECT_EQ(countOf("Flash"), 1);
    frames(2);  // the delay ends in one of these two, depending on the frame of the start step
    EXPECT_EQ(countOf("Flash"), 0);
}

// Losing the view is a transition, so an object must have been seen before it can be removed. The
// cubes at z = 5 start in front of the camera and are moved behind it, while the one at z = -5 is
// never in view and must survive.
TEST_F(LibraryRemovalTest, DestroyOnInvisibleActsInTheFrameTheViewIsLost) {
    mainCamera();
    GameObject& seen = visibleCube("Seen", Vector3(0, 0, 5));
    seen.addComponent<DestroyOnInvisible>();
    GameObject& neverSeen = visibleCube("NeverSeen", Vector3(0, 0, -5));
    neverSeen.addComponent<DestroyOnInvisible>();
    GameObject& other = scene().createObject("Other");
    GameObject& remote = visibleCube("Remote", Vector3(1, 0, 5));
    // With a target named, the watcher removes that object instead of its own. The first cube
    // leaves the field unset and so removes itself.
    remote.addComponent<DestroyOnInvisible>()->objectToDestroy = other;
    // These frames let the cubes be registered as visible before they move. Without them there
    // would be no view to lose.
    frames(5);
    EXPECT_EQ(countOf("Seen"), 1);
    seen.transform().setPosition(Vector3(0, 0, -5));
    remote.transform().setPosition(Vector3(1, 0, -5));
    // A single frame is run on purpose: removal has to happen in the same frame in which the cube
    // drops out of view.
    frames();
    EXPECT_EQ(countOf("Seen"), 0);
    EXPECT_EQ(countOf("Other"), 0) << "the named target goes";
    EXPECT_EQ(countOf("Remote"), 1) << "the watcher itself stays";
    frames(20);
    EXPECT_EQ(countOf("NeverSeen"), 1);
}

// The wrapper is moved and turned so that local and world poses differ. A sits at local (0, 0, 2),
// which the 90 degree yaw and the offset of 3 carry to world (5, 0, 0). A detach that kept local
// values would drop it at (0, 0, 2) and fail the check.
TEST_F(LibraryRemovalTest, LettingChildrenGoKeepsTheirWorldPoses) {
    GameObject& wrapper = scene().createObject("Wrapper");
    wrapper.transform().setPosition(Vector3(3, 0, 0));
    wrapper.transform().setRotation(rotation::fromEuler(Vector3(0, 90, 0)));
    GameObject& a = scene().createObject("A", &wrapper.transform());
    a.transform().setLocalPosition(Vector3(0, 0, 2));
    GameObject& nested = scene().createObject("Nested", &wrapper.transform());
    GameObject& b = scene().createObject("B", &nested.transform());
    b.transform().setLocalPosition(Vector3(0, 1, 0));
    // Nested can be released from both sides, by its own behaviour and by the wrapper that lets
    // its children go. Either way it must end at the top level with B still in the same place.
    nested.addComponent<DetachFromParent>();
    wrapper.addComponent<DestroyAndDetachChildrenAtStart>();
    // World poses are recorded before the first frame, since that frame detaches the children and
    // destroys the wrapper.
    const Vector3 aWorld = a.transform().position(), bWorld = b.transform().position();
    const Quaternion aRotation = a.transform().rotation();
    frames();
    EXPECT_EQ(countOf("Wrapper"), 0);
    // This has to be an assertion that stops the test, because the lines after it use the
    // reference to A, which would dangle if A had gone with its parent.
    ASSERT_EQ(countOf("A"), 1);
    EXPECT_EQ(a.transform().parent(), nullptr);
    expectNear(a.transform().position(), aWorld, 1e-5f);
    EXPECT_NEAR(rotation::angle(a.transform().rotation(), aRotation), 0, 1e-3f);
    EXPECT_EQ(nested.transform().parent(), nullptr);
    expectNear(b.transform().position(), bWorld, 1e-5f);
}

// The timer and the detacher serve here only as two behaviours whose enabled flags can be read.
// One belongs to the set that is on while unseen, the other to the set that is on while seen.
class LibraryToggleTest : public LibraryRemovalTest {
protected:
    LibraryToggleTest() {
        watched = &visibleCube("Watched", Vector3(0, 0, 5));
        toggle = watched->addComponent<ToggleBehavioursOnInvisible>();
        auto* timer = watched->addComponent<DestroyAfterTime>();
        // The delay is far longer than the few frames these tests run, so the timer never destroys
        // the watched cube while it is enabled.
        timer->delay = 1000;
        offScreenOnly = timer;
        onScreenOnly = watched->addComponent<DetachFromParent>();
        onScreenOnly->setEnabled(false);
        toggle->behavioursEnabledOnInvisible = {Ref<Behaviour>(offScreenOnly)};
        toggle->behavioursDisabledOnInvisible = {Ref<Behaviour>(onScreenOnly)};
    }
    // The two sets must always be in opposite states, so both flags are checked against the one
    // expected answer.
    void expectSeen(bool seen, const char* why) {
        EXPECT_EQ(offScreenOnly->enabled(), !seen) << why;
        EXPECT_EQ(onScreenOnly->enabled(), seen) << why;
    }
    // These initialisers run before the constructor body, which then fills in the pointers. The
    // scene owns the objects behind them.
    GameObject* watched = nullptr;
    ToggleBehavioursOnInvisible* toggle = nullptr;
    Behaviour* offScreenOnly = nullptr;
    Behaviour* onScreenOnly = nullptr;
};

TEST_F(LibraryToggleTest, WithNoCameraTheInvisibleSetIsOnFromTheFirstFrame) {
    frames();
    expectSeen(false, "nothing looks at it");
    // The fixture already starts in the unseen state, so switching this one on by hand gives the
    // toggle something to undo. It shows that the state is applied again in later frames and not
    // only when visibility changes.
    onScreenOnly->setEnabled(true);
    frames();
    expectSeen(false, "the next frame overrides other changes");
}

TEST_F(LibraryToggleTest, SeenOnlyWhileOnScreenAndUnobstructed) {
    mainCamera();
    frames(2);
    expectSeen(true, "on screen with a clear line to the camera");
    EXPECT_TRUE(toggle->isRaycastable());
    // The wall stands halfway between the camera at z = 0 and the cube at z = 5, and at 4 by 4 it
    // covers the unit cube completely.
    GameObject& screen = wall("Screen", Vector3(0, 0, 2.5f), Vector3(4, 4, 0.2f));
    frames(2);
    expectSeen(false, "a wall hides it although it is on screen");
    // Lifting the wall out of the way clears the line again, so the cube's place behind the camera
    // is the only remaining reason for it to be unseen. Both conditions have to hold for the seen
    // state.
    screen.transform().setPosition(Vector3(0, 50, 0));
    watched->transform().setPosition(Vector3(0, 0, -5));
    frames(2);
    EXPECT_TRUE(toggle->isRaycastable());
    EXPECT_FALSE(toggle->isVisible());
    expectSeen(false, "behind the camera the ray is clear but the renderer is off screen");
}

}  // namespace
}  // namespace ragbox::test
