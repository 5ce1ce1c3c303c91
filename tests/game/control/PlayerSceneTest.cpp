// The player yard run headless with scripted input through the input facade: the player
// template on a grass floor walks, runs on stamina, is refused running when its own body
// hurts, jumps and lands, hears concrete on the pavement, and shows a hurt body on its HUD.
#include "ControlFixture.h"
#include "game/bodies/DamageSystem.h"
#include "game/weapons/FlashlightFollow.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

// Runs the tests against the player as the "player-yard" scene sets it up, so speeds, clips and
// links come from the scene and not from the fixture's wiring. SetUp loads the scene, lets it run
// ten frames and then points the fixture's fps, player, capsule, source and body at the scene's
// objects; camera is left unset, and the view is reached through fps->m_Camera. The tests then
// send input, or change stamina and pain directly, and compare the controller, the audio source
// and the HUD images frame by frame.
class PlayerSceneTest : public ControlFixture {
protected:
    void SetUp() override {
        engine.loadScene("player-yard");
        frames(10);
        fps = scene().find("FPSController")->getComponent<FirstPersonController>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use fps and
        // body without checking them again.
        ASSERT_NE(fps, nullptr);
        player = &fps->gameObject();
        capsule = player->getComponent<CharacterController>();
        source = player->getComponent<AudioSource>();
        body = fps->Char.get();
        ASSERT_NE(body, nullptr);
    }
    GameObject& object(const std::string& path) { return at(path); }
    Image& image(const std::string& path) { return *object(path).getComponent<Image>(); }
    Vector3 position() const { return player->transform().position(); }
    /// Frames until the next footstep; the number of frames it took.
    int untilFootstep(int limit = 200) {
        float last = fps->m_NextStep;
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            // The footstep's frame has already run on return, so its stamina cost and its clip can
            // be read at once.
            if (fps->m_NextStep != last) return i;
        }
        // A result of -1 means the limit ran out, which callers tell apart by asserting a value
        // above 0.
        return -1;
    }
};

TEST_F(PlayerSceneTest, ThePlayerTemplateIsWiredToItsOwnBodyCameraAndHud) {
    EXPECT_TRUE(capsule->isGrounded());
    // SetUp took body from fps->Char, so this checks the way back: both links must join the same
    // pair.
    EXPECT_EQ(body->Fps.get(), fps);
    EXPECT_EQ(body->gameObject().parent(), player);
    EXPECT_FALSE(body->ragdoll) << "the capsule carries its body without pushing it away";
    EXPECT_EQ(fps->m_Camera->gameObject().tag(), "MainCamera");
    EXPECT_NE(object("WeaponHolder").getComponent<FlashlightFollow>(), nullptr);
    EXPECT_NE(object("FPSController/HUD/AmmoText").getComponent<Text>(), nullptr);
    EXPECT_EQ(engine.input().cursorLockState(), CursorLockMode::Locked);
}

TEST_F(PlayerSceneTest, WalkingMovesThePlayerAndRunningSpendsStaminaPerFootstep) {
    Vector3 start = position();
    input("key down w");
    frames(100);
    Vector3 walked = position() - start;
    EXPECT_LT(walked.z, -6) << "the player faces -z in the yard";
    EXPECT_NEAR(fps->Stamina, 100.1f, 1e-3f);

    input("key down left shift");
    // This footstep is not measured, because the stretch before it includes the change from
    // walking to running; the three that follow are run from start to end.
    untilFootstep();
    for (int i = 0; i < 3; ++i) {
        float before = fps->Stamina;
        ASSERT_GT(untilFootstep(), 0);
        EXPECT_NEAR(fps->Stamina, before - 2, 1e-3f);
        EXPECT_FALSE(fps->m_IsWalking);
    }
    // The body hurts: 150 pain against about 94 stamina still lets the player run; at 60 not.
    body->pain = 150;
    frames(1);
    EXPECT_FALSE(fps->m_IsWalking);
    fps->Stamina = 60;
    frames(1);
    EXPECT_TRUE(fps->m_IsWalking) << "60 < 150 / 2";
    float refused = fps->Stamina;
    frames(10);
    // Ten ticks at 0.1 add 1. Shift is still down, so a gain without any loss shows that the
    // controller kept walking.
    EXPECT_NEAR(fps->Stamina, refused + 1, 1e-3f) << "walking regains even with shift held";
}

TEST_F(PlayerSceneTest, JumpingLeavesTheGroundAndLands) {
    float ground = position().y;
    fps->Stamina = 50;  // below full, so every tick regains 0.1 before the jump's cost
    input("key tap space");
    float highest = ground;
    bool left = false;
    bool landed = false;
    float takeOffCost = 0;
    for (int i = 0; i < 150 && !landed; ++i) {
        float stamina = fps->Stamina;
        bool jumping = fps->m_Jumping;
        frames(1);
        // The regain of the take-off tick is added back to isolate the jump's price: from 50, a
        // tick that ends at 40.1 gives 50 + 0.1 - 40.1 = 10.
        if (!jumping && fps->m_Jumping) takeOffCost = stamina + 0.1f - fps->Stamina;
        highest = std::max(highest, position().y);
        left = left || !capsule->isGrounded();
        // The capsule must have left the ground first, or the frames before take-off would count
        // as a landing. Waiting for m_Jumping to clear also ensures that the landing has been
        // handled and its clip set.
        landed = left && capsule->isGrounded() && !fps->m_Jumping;
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(landed);
    EXPECT_GT(highest, ground + 0.3f);
    EXPECT_NEAR(position().y, ground, 0.05f);
    EXPECT_NEAR(takeOffCost, 10, 1e-3f);
    EXPECT_EQ(source->clip, fps->m_LandSound);
}

TEST_F(PlayerSceneTest, ThePavementSwitchesTheFootstepsToConcreteAndBack) {
    input("axis Vertical 1\naxis Horizontal -1");  // forward and to the player's left: +x, -z
    for (int i = 0; i < 200 && !fps->OnConcrete; ++i) frames(1);
    ASSERT_TRUE(fps->OnConcrete);
    // The flag alone does not change the clip: until the next footstep, source still holds the one
    // from the previous ground.
    ASSERT_GT(untilFootstep(), 0);
    EXPECT_EQ(source->clip.name().rfind("synth:footstep_concrete", 0), 0u) << source->clip.name();
    for (int i = 0; i < 300 && fps->OnConcrete; ++i) frames(1);
    ASSERT_FALSE(fps->OnConcrete);
    ASSERT_GT(untilFootstep(), 0);
    EXPECT_EQ(source->clip.name().rfind("synth:footstep_grass", 0), 0u) << source->clip.name();
}

TEST_F(PlayerSceneTest, HurtingThePlayersBodyFlashesTheOverlayAndMovesTheBars) {
    Image& overlay = image("FPSController/HUD/BloodOverlay");
    Image& pain = image("FPSController/HUD/Vitals/PainBack/Pain");
    Image& stamina = image("FPSController/HUD/Vitals/StaminaBack/Stamina");
    float restingAlpha = overlay.color.a;
    EXPECT_FLOAT_EQ(pain.fillAmount(), 0);
    float staminaBefore = stamina.fillAmount();

    auto* chest = object("FPSController/Body/Pelvis/Spine/Chest").getComponent<DamageSystem>();
    chest->TakeDamage(20);
    // No frame has run since the hit, so the flash must be raised within the TakeDamage call
    // itself.
    EXPECT_NEAR(overlay.color.a, restingAlpha + 0.35f, 1e-5f);
    frames(1);
    EXPECT_NEAR(overlay.color.a, restingAlpha, 1e-5f) << "the flash lasts until the next frame";
    EXPECT_GT(pain.fillAmount(), 0);
    // The bar is full at 250 pain, so 25 pain would fill a tenth of it.
    EXPECT_NEAR(pain.fillAmount(), body->pain / 250, 1e-4f) << "less one frame of pain decay";
    EXPECT_LT(stamina.fillAmount(), staminaBefore) << "the hurt routine spends stamina";
    EXPECT_NEAR(stamina.fillAmount(), fps->Stamina / 100, 1e-5f);
}

}  // namespace
}  // namespace ragbox::test
