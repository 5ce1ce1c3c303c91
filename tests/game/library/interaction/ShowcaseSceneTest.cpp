// The showcase scene runs headless for 600 frames with every module and no error. A script
// turns the player to each interactable and presses the buttons a visitor would; each
// behaviour leaves the mark a scene author expects to see, before the scene starts over at
// five seconds.
#include "InteractionFixture.h"
#include "game/GameTypes.h"
#include "game/library/interaction/PlayerHealth.h"
#include "game/library/interaction/PlayerOxygen.h"
#include "game/library/interaction/ShotgunWeapon.h"
#include "game/library/interaction/SwitchToVehicleOnInteract.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

class LibraryInteractionShowcase : public InteractionFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;

    LibraryInteractionShowcase() { registerGameTypes(); }

    /// Turns the player to `yaw` degrees, then taps `button` and waits `after` frames.
    void interact(float yaw, int after, const std::string& button = "Fire1") {
        at("Player").transform().setEulerAngles(Vector3(0, yaw, 0));
        frames(2, kFrame);
        queue->buttonDown(button);
        frames(1, kFrame);
        queue->buttonUp(button);
        frames(after, kFrame);
    }
    int countRoots(const std::string& name) {
        int n = 0;
        for (GameObject* o : scene().roots()) n += o->name() == name;
        return n;
    }
    Camera& camera(const std::string& path) { return *at(path).getComponent<Camera>(); }
    void expectNoErrors() {
        for (const Log::Line& line : log().lines())
            EXPECT_NE(line.level, Log::Level::Error) << line.text;
    }
};

TEST_F(LibraryInteractionShowcase, RunsSixHundredFramesAndEveryBehaviourActs) {
    engine.loadScene("library-interaction");
    Ref<GameObject> firstRestart = &at("Restart");
    Ref<GameObject> mine = &at("MineA");
    frames(10, kFrame);

    interact(0, 100);  // the sign types its message
    EXPECT_TRUE(at("Hud/MessagePanel").activeSelf());
    EXPECT_EQ(at("Hud/MessagePanel/Message").getComponent<Text>()->text, "Welcome to Ragbox!");
    EXPECT_FALSE(at("Shotgun").getComponent<ShotgunWeapon>()->enabled()) << "frozen while reading";
    interact(0, 10);  // closes it
    EXPECT_FALSE(at("Hud/MessagePanel").activeSelf());

    interact(-45, 5);  // the lamps come on
    EXPECT_TRUE(at("LampLeft").activeSelf() && at("LampRight").activeSelf());

    interact(45, 5);  // the security camera
    EXPECT_TRUE(camera("SecurityCamera").enabled());
    EXPECT_FALSE(camera("Viewer").enabled());
    interact(45, 5);
    EXPECT_TRUE(camera("Viewer").enabled());
    EXPECT_FALSE(camera("SecurityCamera").enabled());

    interact(90, 0);  // into the car, whose turret shoots along the stick
    EXPECT_FALSE(at("Player").activeSelf());
    queue->setAxis("Horizontal", -1);
    frames(30, kFrame);
    EXPECT_GE(countRoots("Bullet"), 2);
    queue->setAxis("Horizontal", 0);
    queue->buttonDown("Fire1");  // out again, at the car's exit
    frames(1, kFrame);
    queue->buttonUp("Fire1");
    frames(1, kFrame);
    EXPECT_TRUE(at("Player").activeSelf());
    EXPECT_LT(
        glm::length(at("Player").transform().position() - at("Car/Exit").transform().position()),
        1e-4f);

    queue->buttonDown("Fire2");  // both guns shoot at their plates
    queue->buttonDown("Jump");   // and the fan blows while Jump is held
    Vector3 ballBefore = at("FanBall").transform().position();
    frames(30, kFrame);
    queue->buttonUp("Fire2");
    queue->buttonUp("Jump");
    frames(1, kFrame);
    EXPECT_GE(countRoots("Spark"), 10);
    EXPECT_GT(glm::length(at("FanBall").transform().position() - ballBefore), 0.2f);

    frames(230 - engine.time().frameCount(), kFrame);  // the diver has drowned by now (3.8 s)
    EXPECT_EQ(PlayerOxygen::OnNoOxygen.size() + PlayerHealth::OnNoHealth.size(), 0u)
        << "the diver and the mines are gone, and left the events";
    EXPECT_FALSE(mine);
    EXPECT_EQ(scene().findByPath("Diver"), nullptr);

    frames(600 - engine.time().frameCount(), kFrame);
    EXPECT_FALSE(firstRestart) << "the scene started over at five seconds";
    EXPECT_NE(scene().findByPath("Restart"), nullptr);
    expectNoErrors();
}

}  // namespace
}  // namespace ragbox::test
