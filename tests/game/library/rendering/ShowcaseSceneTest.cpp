// The showcase scene runs headless for 600 frames with every module and no error, and each
// behaviour in it leaves the mark a scene author expects to see.
#include "RenderingFixture.h"
#include "game/library/rendering/SpotShadow.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

// Plays one scene through a single 600-frame loop and judges it in two ways. Marks that may come
// and go, such as an open door or the blob's size, are latched while the loop runs; lasting state,
// such as offsets and clock hands, is read once after the last frame. Both go through `on`, which
// looks a component up by its object's path.
class LibraryRenderingShowcase : public RenderingFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;
    // Throws instead of returning null, so a renamed object or a lost component ends the test with
    // the path in the message rather than with a crash.
    template <class T>
    T& on(const std::string& path) {
        T* component = at(path).getComponent<T>();
        if (!component) throw std::runtime_error("no component on '" + path + "'");
        return *component;
    }
};

TEST_F(LibraryRenderingShowcase, RunsSixHundredFramesAndEveryBehaviourActs) {
    LocalDateTime afternoon;
    afternoon.hour = 15;
    afternoon.minute = 42;
    // Set before the scene loads, so that nothing in the scene can start from another time.
    engine.time().clock().set(afternoon);
    engine.loadScene("library-rendering");
    bool doorOpened = false, lampLit = false, gaugeMoved = false;
    // Start values that fail both size checks below if the blob never appears.
    float smallestBlob = 1e9f, largestBlob = 0;
    for (int i = 0; i < 600; ++i) {
        engine.frame(kFrame);
        doorOpened = doorOpened || on<Animator>("Door").getBool("Open");
        lampLit = lampLit || on<Animator>("LampZone").currentStateName() == "high";
        gaugeMoved = gaugeMoved || on<Image>("Hud/GaugeBack/GaugeFill").fillAmount() > 0.5f;
        if (GameObject* blob = on<SpotShadow>("Hover/Ball").spotShadowInstance.get()) {
            smallestBlob = std::min(smallestBlob, blob->transform().localScale().x);
            largestBlob = std::max(largestBlob, blob->transform().localScale().x);
        }
    }
    for (const Log::Line& line : log().lines())
        EXPECT_NE(line.level, Log::Level::Error) << line.text;

    EXPECT_NE(on<MeshRenderer>("ConveyorBelt").material()->mainTextureOffset().x, 0);
    const Vector3 card = at("Swayer/Card").transform().position();
    // The animator moves the card after the frame ticks, so the offset trails it by a frame
    // (at most a unit a second).
    EXPECT_NEAR(on<MeshRenderer>("Swayer/Card").material()->mainTextureOffset().x, card.x * 0.5f,
                0.5f * kFrame + 1e-4f);
    EXPECT_NE(on<MeshRenderer>("ScreenLeft").sharedMaterial()->mainTextureOffset(), Vector2(0));
    const ParticleSystem& smoke = on<ParticleSystem>("Smoke");
    // Stops the test here if there is too little smoke for the fade count to mean anything.
    ASSERT_GT(smoke.particleCount(), 20);
    int faded = 0;
    for (const Particle& p : smoke.particles()) faded += p.startColor.a < 255;
    EXPECT_GT(faded, 0);
    EXPECT_GT(largestBlob, 1.2f);
    EXPECT_LT(smallestBlob, 0.4f);
    EXPECT_TRUE(on<Camera>("Viewer").hasCustomProjection());
    EXPECT_FLOAT_EQ(on<Camera>("SquareCamera").aspect(), 1);
    EXPECT_FLOAT_EQ(on<Camera>("MatchingCamera").aspect(), on<Camera>("Viewer").aspect());
    // 720 / 256 is 2.8125, so the expected scale is about 0.711.
    EXPECT_NEAR(at("RetroDisplay").transform().localScale().x, 2 / (720 / 256.0f), 1e-5f);
    EXPECT_TRUE(doorOpened);
    EXPECT_TRUE(lampLit);
    EXPECT_TRUE(gaugeMoved);
    EXPECT_EQ(on<Text>("Hud/DigitalClock").text, "03:42");  // 10 s of frames later
    // Six degrees a minute gives 252; the ten seconds played would add a full degree, so the hand
    // has to step by whole minutes.
    EXPECT_NEAR(at("WallClock/MinuteHand").transform().localEulerAngles().z, 42 * 6, 1e-2f);
    // Thirty degrees an hour plus half a degree a minute is 450 + 21, brought back into one turn
    // as 111.
    EXPECT_NEAR(at("WallClock/HourHand").transform().localEulerAngles().z, 15 * 30 + 21 - 360,
                1e-2f);
}

}  // namespace
}  // namespace ragbox::test
