// What the shop's chests granted, brought into the sandbox yard (run headless as the ragbox
// command runs it, weapons switched with the arrow keys through the real input facade): the
// pistol is held once won and never before, and bullets won for a firearm come as extra spare
// clips, a part-filled last clip counting whole, in this game and the next.
#include <string>
#include <vector>

#include "../level/LevelRun.h"
#include "game/meta/ChestPrizes.h"
#include "game/weapons/gun.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

class ChestPrizesInYard : public ::testing::Test {
protected:
    void enterYard() {
        run.engine.loadScene("sandbox");
        run.frames(3);
    }
    SettingsStore& settings() { return run.engine.settings(); }
    std::vector<std::string> weaponsHeld() {
        std::vector<std::string> names;
        for (Transform* model : run.at("WeaponHolder/Weapons").transform().children())
            names.push_back(model->gameObject().name());
        return names;
    }
    gun& firearm(const std::string& name) {
        return run.component<gun>("WeaponHolder/Weapons/" + name);
    }
    std::string ammoText() { return run.component<Text>("FPSController/HUD/AmmoText").text; }

    LevelRun run;
};

TEST_F(ChestPrizesInYard, WithNothingWonThePlayerHoldsTheStartingKit) {
    enterYard();
    EXPECT_EQ(weaponsHeld(), (std::vector<std::string>{"Shotgun", "Rifle", "Knife", "FreezeGun"}));
    EXPECT_EQ(firearm("Shotgun").totalClips, 4);
    EXPECT_EQ(firearm("Rifle").totalClips, 3);
    run.input("key tap down");  // from the first weapon round to the last
    run.frames(2);
    EXPECT_TRUE(run.at("WeaponHolder/Weapons/FreezeGun").activeSelf());
    EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(ChestPrizesInYard, AWonPistolAndWonBulletsAreOnThePlayerInEveryGame) {
    settings().setInt("PistolUnlocked", 1);
    settings().setInt("PistolAmmo", 5);    // a part of one clip of 12
    settings().setInt("RifleAmmo", 31);    // one clip of 30 and a bullet
    settings().setInt("ShotgunAmmo", 12);  // exactly two clips of 6
    settings().setInt("KnifeAmmo", 9);     // a knife has no clips: nothing
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE(game);
        enterYard();
        EXPECT_EQ(weaponsHeld(),
                  (std::vector<std::string>{"Shotgun", "Rifle", "Knife", "FreezeGun", "Pistol"}));
        EXPECT_EQ(firearm("Shotgun").totalClips, 4 + 2);
        EXPECT_EQ(firearm("Rifle").totalClips, 3 + 2);
        EXPECT_EQ(firearm("Pistol").totalClips, 3 + 1);
        EXPECT_EQ(ammoText(), "6 / 6 (6)");
        run.input("key tap down");  // the pistol is the last weapon
        run.frames(2);
        EXPECT_TRUE(run.at("WeaponHolder/Weapons/Pistol").activeSelf());
        EXPECT_EQ(ammoText(), "12 / 12 (4)");
    }
    EXPECT_EQ(settings().getInt("RifleAmmo"), 31) << "the bullets won stay counted";
    EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST(ChestPrizes, BulletsFillSpareClipsTheLastOnePartly) {
    struct Case {
        int bullets, clipSize, clips;
    };
    for (Case c : {Case{0, 30, 0}, Case{1, 30, 1}, Case{30, 30, 1}, Case{31, 30, 2}, Case{-4, 6, 0},
                   Case{7, 0, 0}}) {
        EXPECT_EQ(ChestPrizes::clipsFor(c.bullets, c.clipSize), c.clips)
            << c.bullets << " bullets, clips of " << c.clipSize;
    }
}

}  // namespace
}  // namespace ragbox::test
