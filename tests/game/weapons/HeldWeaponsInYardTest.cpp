// The sandbox yard run headless as the ragbox command runs it, with scripted keys and buttons:
// what a player sees of the weapon in hand. Each weapon model (and its muzzle flash) is drawn
// by one camera only, the weapon camera, so it never shows twice; the ammunition text always
// belongs to the weapon in hand; and the blood holes that shots leave on humans go away.
#include <cmath>
#include <string>
#include <vector>

#include "../level/LevelRun.h"
#include "game/bodies/Character.h"
#include "game/control/FirstPersonController.h"
#include "game/weapons/ShotRays.h"
#include "game/weapons/WeaponSwitching.h"
#include "game/weapons/bulletdecal.h"
#include "game/weapons/gun.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

class HeldWeaponsInYard : public ::testing::Test {
protected:
    void SetUp() override {
        run.engine.loadScene("sandbox");
        run.frames(2);
    }
    std::string ammoText() { return run.component<Text>("FPSController/HUD/AmmoText").text; }
    std::string weaponInHand() {
        for (Transform* model : run.at("WeaponHolder/Weapons").transform().children()) {
            if (model->gameObject().activeSelf()) return model->gameObject().name();
        }
        return "";
    }
    void keyTap(const std::string& key) {
        run.input("key tap " + key);
        run.frames(2);
    }
    /// The names of the enabled cameras that draw the layer of `object`.
    std::vector<std::string> camerasDrawing(const GameObject& object) {
        std::vector<std::string> names;
        for (Camera* camera : Camera::allCameras(run.engine)) {
            if (camera->cullingMask.contains(object.layer()))
                names.push_back(camera->gameObject().name());
        }
        return names;
    }
    int holesOn(const std::string& path) {
        return int(run.at(path).getComponentsInChildren<bulletdecal>(true).size());
    }

    LevelRun run;
};

TEST_F(HeldWeaponsInYard, EveryWeaponModelAndItsFlashIsDrawnByTheWeaponCameraAlone) {
    run.input("button tap Fire1");  // the shotgun's flash hangs under its muzzle for a while
    run.frames(3);
    std::vector<Renderer*> drawn =
        run.at("WeaponHolder").getComponentsInChildren<Renderer>(/*includeInactive=*/true);
    bool sawFlash = false;
    ASSERT_GT(drawn.size(), 16u) << "the four weapons' models";
    for (Renderer* renderer : drawn) {
        SCOPED_TRACE(renderer->gameObject().path());
        sawFlash = sawFlash || renderer->kind() == RendererKind::Particles;
        EXPECT_EQ(camerasDrawing(renderer->gameObject()), std::vector<std::string>{"WeaponCamera"});
    }
    EXPECT_TRUE(sawFlash) << "the shot's muzzle flash is among them";
}

TEST_F(HeldWeaponsInYard, TheAmmunitionTextIsThatOfTheWeaponInHandAndBlankWithoutAMagazine) {
    EXPECT_EQ(weaponInHand(), "Shotgun");
    EXPECT_EQ(ammoText(), "6 / 6 (4)");
    run.input("button tap Fire1");
    run.frames(3);
    EXPECT_EQ(ammoText(), "5 / 6 (4)");
    struct Step {
        const char* key;
        const char* weapon;
        const char* text;
    };
    for (Step s : {Step{"up", "Rifle", "30 / 30 (3)"}, Step{"up", "Knife", ""},
                   Step{"up", "FreezeGun", ""}, Step{"up", "Shotgun", "5 / 6 (4)"},
                   Step{"down", "FreezeGun", ""}, Step{"down", "Knife", ""},
                   Step{"down", "Rifle", "30 / 30 (3)"}, Step{"down", "Shotgun", "5 / 6 (4)"}}) {
        keyTap(s.key);
        SCOPED_TRACE(std::string(s.key) + " to " + s.weapon);
        EXPECT_EQ(weaponInHand(), s.weapon);
        EXPECT_EQ(ammoText(), s.text);
    }
}

TEST_F(HeldWeaponsInYard, BloodHolesLeftByShotsGoAwayAfterTheirTime) {
    GameObject& target = run.at("TargetHuman");
    run.aimAt(target.transform().position() + Vector3(0, 1.2f, 0));
    run.frames(2);
    run.input("button tap Fire1");
    run.frames(2);
    const int holes = holesOn("TargetHuman");
    ASSERT_GT(holes, 0) << "the shotgun's pellets wound the human in its line of fire";
    run.frames(int((ShotRays::kHoleLife - 1) * 60));
    EXPECT_EQ(holesOn("TargetHuman"), holes) << "still there just before their time";
    run.frames(2 * 60);
    EXPECT_EQ(holesOn("TargetHuman"), 0);
    EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

}  // namespace
}  // namespace ragbox::test
