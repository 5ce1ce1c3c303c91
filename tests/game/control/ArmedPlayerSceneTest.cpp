// The player yard with the armed player, run headless with scripted input through the input
// facade: the weapons reach the controller and the view, stay off the player's own body, a
// scripted shooter's ray flashes the blood overlay, an angry fighter's shots wound the player's
// body and spend its stamina, and the rifle chosen with the arrows kills a human.
#include <cmath>
#include <utility>

#include "ControlFixture.h"
#include "game/bodies/DamageSystem.h"
#include "game/bodies/Player.h"
#include "game/weapons/FlashlightFollow.h"
#include "game/weapons/NPCgun.h"
#include "game/weapons/WeaponSwitching.h"
#include "game/weapons/eventGun.h"
#include "game/weapons/freezeGun.h"
#include "game/weapons/gun.h"
#include "game/weapons/melee.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/HeldParts.h"

namespace ragbox::test {
namespace {

// The layer that the masks of both firearms must leave out.
constexpr int kBodyLayer = 9;

// Loads the player yard for each test and drives it through scripted input, direct aiming and
// requested shots. The tests first check how weapons, camera, controller and HUD are joined, then
// follow shots both ways: from the player's guns into the view, the ammunition and a human, and
// from other shooters into the overlay, the body and the stamina. Input is queued first and takes
// effect only as frames are run.
class ArmedPlayerSceneTest : public ControlFixture {
protected:
    // Ten frames run before the controller is looked up, and Char is read from it only once it is
    // known to exist. A failed ASSERT here keeps the test body from running on null pointers.
    void SetUp() override {
        engine.loadScene("player-yard");
        frames(10);
        fps = scene().find("FPSController")->getComponent<FirstPersonController>();
        ASSERT_NE(fps, nullptr);
        body = fps->Char.get();
        ASSERT_NE(body, nullptr);
    }
    GameObject& object(const std::string& path) { return at(path); }
    Transform& view() { return object("FPSController/MainCamera").transform(); }
    GameObject& weapon(const std::string& name) { return object("WeaponHolder/Weapons/" + name); }
    gun& firearm(const std::string& name) { return *weapon(name).getComponent<gun>(); }
    /// Turns the look object's targets so that the view faces `point` from the next frame tick.
    void aimAt(const Vector3& point) {
        Vector3 d = point - view().position();
        // Yaw is zero along +z and grows towards +x, so an offset of (5, 0, 0) gives 90. The
        // factor turns radians into degrees.
        float yaw = std::atan2(d.x, d.z) * 57.29578f;
        // Up is negative pitch: an offset of (0, 1, 1) gives -45.
        float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 57.29578f;
        // Yaw goes to the character and pitch to the camera, so looking up or down does not tilt
        // the player itself.
        fps->m_MouseLook.m_CharacterTargetRot = rotation::fromEuler(Vector3(0, yaw, 0));
        fps->m_MouseLook.m_CameraTargetRot = rotation::fromEuler(Vector3(pitch, 0, 0));
    }
    // Looks for the prefix at position 0 only. The closing slash limits it to objects below the
    // controller, leaving out the controller itself. The hit must come from a ray that struck
    // something.
    static bool ownedByPlayer(const RaycastHit& hit) {
        return hit.gameObject()->path().rfind("FPSController/", 0) == 0;
    }

    FirstPersonController* fps = nullptr;
    Character* body = nullptr;
};

TEST_F(ArmedPlayerSceneTest, TheWeaponsAreWiredToThePlayersCameraControllerAndHud) {
    auto& follow = *object("WeaponHolder").getComponent<FlashlightFollow>();
    EXPECT_EQ(follow.goFollow.get(), &view().gameObject());
    EXPECT_EQ(object("WeaponHolder").parent(), nullptr) << "the holder sways only on its own";
    Text* ammo = object("FPSController/HUD/AmmoText").getComponent<Text>();
    for (const char* name : {"Shotgun", "Rifle"}) {
        SCOPED_TRACE(name);
        gun& g = firearm(name);
        EXPECT_EQ(g.fpsCam.get(), view().gameObject().getComponent<Camera>());
        EXPECT_EQ(g.character.get(), fps);
        EXPECT_EQ(g.parent.get(), &follow);
        EXPECT_EQ(g.ammoText.get(), ammo);
        EXPECT_FALSE(g.mask.contains(kBodyLayer));
    }
    EXPECT_EQ(firearm("Shotgun").shotFragments, 8);
    EXPECT_FALSE(firearm("Shotgun").auto_);
    EXPECT_EQ(firearm("Rifle").shotFragments, 1);
    EXPECT_TRUE(firearm("Rifle").auto_);
    melee& knife = *weapon("Knife").getComponent<melee>();
    EXPECT_EQ(knife.character.get(), fps);
    EXPECT_EQ(weapon("FreezeGun").getComponent<freezeGun>()->parent.get(), &follow);
    EXPECT_TRUE(weapon("Shotgun").activeSelf());
    EXPECT_FALSE(weapon("Rifle").activeSelf());
    EXPECT_EQ(ammo->text, "6 / 6 (4)");
}

TEST_F(ArmedPlayerSceneTest, TheWeaponRaysPassThePlayersOwnBodyAndCamera) {
    Vector3 from = view().position();
    Vector3 towardsBody = object("FPSController/Body/Pelvis").transform().position() - from;
    RaycastHit hit;
    // This unmasked ray proves that the player's body really lies in the way; without it the
    // masked checks below could pass for want of anything to strike.
    ASSERT_TRUE(Physics::raycast(engine, from, towardsBody, hit, 100, kDefaultRaycastLayers));
    EXPECT_TRUE(ownedByPlayer(hit)) << "the unmasked ray strikes " << hit.gameObject()->path();
    std::pair<const char*, LayerMask> masks[] = {
        {"Shotgun", firearm("Shotgun").mask},
        {"Rifle", firearm("Rifle").mask},
        {"Knife", weapon("Knife").getComponent<melee>()->mask},
        {"FreezeGun", weapon("FreezeGun").getComponent<freezeGun>()->mask},
    };
    for (auto& [name, mask] : masks) {
        bool struck = Physics::raycast(engine, from, towardsBody, hit, 100, mask);
        // A masked ray may still strike something behind the body, so only a hit on the player's
        // own parts fails. The hit is examined only if this ray struck.
        EXPECT_FALSE(struck && ownedByPlayer(hit))
            << name << " strikes " << hit.gameObject()->path();
    }
}

TEST_F(ArmedPlayerSceneTest, AShotKicksTheViewUpAndAimingSlowsTheControllersLook) {
    EXPECT_FLOAT_EQ(fps->m_MouseLook.XSensitivity, gun::kHipSensitivity);
    float pitchBefore = rotation::toEuler(view().localRotation()).x;
    input("button tap Fire1");
    frames(2);
    // One cartridge feeds all eight rays, so the clip goes from 6 to 5.
    EXPECT_EQ(firearm("Shotgun").clipLeft, 5);
    // 40 impact force over 100, times 8 rays: 3.2 degrees up (negative pitch).
    float kicked = rotation::toEuler(view().localRotation()).x - pitchBefore;
    // The remainder folds the difference into -180 to 180, so a pitch that goes from 0 to 356.8
    // counts as -3.2.
    EXPECT_NEAR(std::remainder(kicked, 360.0f), -3.2f, 1e-3f);
    EXPECT_FLOAT_EQ(body->pain, 0) << "no pellet strikes the player's own body";

    input("key tap m");
    frames(2);
    EXPECT_TRUE(firearm("Shotgun").Aiming);
    // Aiming is read on the gun but the sensitivity on the controller, which shows that the gun
    // reaches through to it.
    EXPECT_FLOAT_EQ(fps->m_MouseLook.XSensitivity, gun::kAimSensitivity);
    EXPECT_FLOAT_EQ(fps->m_MouseLook.YSensitivity, gun::kAimSensitivity);
}

TEST_F(ArmedPlayerSceneTest, AScriptedShootersRayAtTheCameraFlashesTheBloodOverlay) {
    Image& overlay = *object("FPSController/HUD/BloodOverlay").getComponent<Image>();
    // The resting alpha is measured, so the checks below depend only on what the shot adds.
    float resting = overlay.color.a;
    GameObject& shooter = scene().createObject("Shooter");
    // Five units ahead of the view and turned back to face it; with no spread, the single ray runs
    // straight at the camera.
    shooter.transform().setPosition(view().position() + view().forward() * 5.0f);
    shooter.transform().setRotation(rotation::lookRotation(-view().forward()));
    NPCgun& g = *shooter.addComponent<NPCgun>();
    g.gunAS = shooter.addComponent<AudioSource>();
    g.shootSound = clip("shot");
    g.flash = engine.templates().get("weapon_muzzle_flash").getComponent<ParticleSystem>();
    g.flashPos = shooter.transform();
    g.impactEffect = engine.templates().get("weapon_impact_sparks");
    g.bloodEffect = engine.templates().get("weapon_blood_spray");
    g.bloodHole = engine.templates().get("weapon_blood_hole");
    g.shotFragments = 1;
    g.spreadAngle = 0;
    // The same 0.25 is expected below as the rise in the overlay's alpha.
    g.damage = 0.25f;
    frames(1);
    g.RequestShot();
    frames(1);  // the shooter ticks after the overlay, so the flash is still showing
    EXPECT_FALSE(g.gonnaShoot);
    EXPECT_NEAR(overlay.color.a, resting + 0.25f, 1e-5f);
    frames(1);
    EXPECT_NEAR(overlay.color.a, resting, 1e-5f);
}

TEST_F(ArmedPlayerSceneTest, AnAngryFighterInSightShootsThePlayersBodyAndSpendsItsStamina) {
    Character& fighter = *object("Fighter").getComponent<Character>();
    int hits = 0;
    for (DamageSystem* part :
         object("FPSController/Body").getComponentsInChildren<DamageSystem>()) {
        // Listens on every part, since the fighter may strike any of them.
        part->onShot.addListener([&](const Arg&) { ++hits; });
    }
    fighter.Anger();
    ASSERT_TRUE(fighter.chosenGun);
    EXPECT_EQ(fighter.target.get(), &fps->transform());
    bool staminaDropped = false;
    // Runs at most 1000 frames and stops at the first hit. Stamina is compared frame by frame,
    // because a drop that is later regenerated would not show in a single check at the end.
    for (int n = 0; n < 50 * 20 && hits == 0; ++n) {
        float before = fps->Stamina;
        frames(1);
        staminaDropped = staminaDropped || fps->Stamina < before;
    }
    EXPECT_TRUE(fighter.raycastable) << "the fighter sees the main camera";
    ASSERT_GT(hits, 0) << "cartridges left " << asEventGun(fighter.chosenGun).clipLeft;
    frames(2);
    staminaDropped = staminaDropped || fps->Stamina < 100;
    // Either pain or lost health is enough to make the sum positive.
    EXPECT_GT(body->pain + (100 - body->health), 0);
    EXPECT_TRUE(staminaDropped) << "the wounded body spends the controller's stamina";
}

TEST_F(ArmedPlayerSceneTest, TheRifleChosenWithTheArrowsKillsAHuman) {
    input("key tap down");
    frames(2);
    EXPECT_TRUE(weapon("FreezeGun").activeSelf()) << "down wraps to the last weapon";
    // The first tap wraps back from the last weapon to the Shotgun and the second, queued later,
    // moves on to the Rifle.
    input("key tap up");
    input("key tap up", 2);
    frames(4);
    ASSERT_TRUE(weapon("Rifle").activeSelf());
    EXPECT_FALSE(weapon("Shotgun").activeSelf());
    Character& human = *object("HumanA").getComponent<Character>();
    ASSERT_FALSE(human.ragdoll);
    // Counts loaded and spare cartridges together, so a reload does not pass for shooting: an
    // empty clip with 3 spares and a full one with 2 both make 90.
    int before = firearm("Rifle").clipLeft + 30 * firearm("Rifle").totalClips;
    input("button down Fire1");
    // Reloads are queued ahead at set frames because the trigger stays down through the whole
    // loop.
    for (int reload : {180, 360, 540}) input("key tap r", reload);
    int n = 0;
    for (; n < 900 && !human.dead; ++n) {
        // Aims afresh before every frame, as each shot kicks the view and the head may move.
        aimAt(object("HumanA/Pelvis/Spine/Head").transform().position());
        frames(1);
    }
    EXPECT_TRUE(human.dead) << "alive after " << n << " frames";
    EXPECT_TRUE(human.ragdoll);
    EXPECT_GT(before - (firearm("Rifle").clipLeft + 30 * firearm("Rifle").totalClips), 1);
    EXPECT_FLOAT_EQ(body->pain, 0);
}

}  // namespace
}  // namespace ragbox::test
