// Money earned from a linked human's pain, its texts, and loot chests bought with it.
#include <climits>
#include <limits>
#include <map>
#include <optional>

#include "game/bodies/Character.h"
#include "game/meta/Chest.h"
#include "game/meta/MoneyFormat.h"
#include "game/meta/MoneySystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/meta/MetaFixture.h"

namespace ragbox::test {
namespace {

// Checks the way money is written, how a MoneySystem turns pain and death into a balance, and what
// a Chest does with that balance and the stored settings. Wallet wires a balance to a human whose
// vitals stay under the test's control, and Shop puts a chest on top of a showcase Wallet. A test
// stores settings first, then builds the fixture, runs a frame and acts, reading results from the
// texts, the settings and the log. Payments and draws follow game time, so the frame counts rest
// on frames of 0.02 s.
TEST(MoneyText, RoundsHalvesAwayFromZeroAndPadsWithZeros) {
    struct Case {
        float value;
        int digits;
        const char* shown;
    };
    // 2.5 gives 3, where rounding halves to even would give 2. The minus sign comes on top of the
    // six digits, and -0.4 rounds to zero and loses its sign. Longer numbers are not cut: 1234567
    // keeps seven digits, and 3e9 is beyond a 32-bit int.
    for (const Case c :
         {Case{0, 6, "000000"}, Case{1234.6f, 6, "001235"}, Case{1234.4f, 6, "001234"},
          Case{2.5f, 6, "000003"}, Case{-3, 6, "-000003"}, Case{-0.4f, 6, "000000"},
          Case{1234567, 6, "1234567"}, Case{25, 3, "025"}, Case{0.5f, 3, "001"},
          Case{3e9f, 6, "3000000000"}}) {
        EXPECT_EQ(paddedWhole(c.value, c.digits), c.shown) << c.value;
    }
}

// A balance with texts and a human whose pain and death the test sets; the human's object is
// inactive so that only the test changes its vitals.
struct Wallet {
    explicit Wallet(MetaRun& run, bool showcase = false) {
        GameObject& human = run.scene().createObject("Human");
        human.setActive(false);
        character = human.addComponent<Character>();
        moneyText = run.scene().createObject("MoneyText").addComponent<Text>();
        addText = run.scene().createObject("AddText").addComponent<Text>();
        // A marker that lets the showcase test tell a text that was cleared from one that was
        // never touched.
        addText->text = "before";
        money = run.scene().createObject("Money").addComponent<MoneySystem>();
        money->character = character;
        money->moneyText = moneyText;
        money->addText = addText;
        money->showcase = showcase;
    }
    // Plain pointers to components in the run's scene, so a Wallet must not be used after its
    // MetaRun is gone.
    Character* character;
    Text* moneyText;
    Text* addText;
    MoneySystem* money;
};

/// Runs frames until `seconds` of game time have passed since the wallet's first frame.
void runUntil(MetaRun& run, float startedAt, float seconds) {
    while (run.engine.time().time() < startedAt + seconds) run.frames(1);
}

TEST(MoneySystem, StartsAtZeroWithoutAStoredBalanceAndPaysPainEverySecond) {
    MetaRun run;
    Wallet wallet(run);
    run.frames(1);
    const float started = run.engine.time().time();
    EXPECT_EQ(wallet.moneyText->text, "000000$");
    wallet.character->pain = 250;
    // With 0.02 s frames this stops at 0.98 s, before the payment is due, and the next call stops
    // at 1.02 s, after it. Limits between frame times keep rounding in the summed clock from
    // shifting the result by a frame.
    runUntil(run, started, 0.97f);
    EXPECT_FLOAT_EQ(wallet.money->money, 0) << "nothing before the first second";
    runUntil(run, started, 1.01f);
    // The payment is a twentieth of the pain: 250 / 20 = 12.5. Twice that is the 25 shown below.
    EXPECT_FLOAT_EQ(wallet.money->money, 12.5f);
    EXPECT_EQ(wallet.addText->text, "+025$") << "the shown figure is twice the payment";
    EXPECT_FLOAT_EQ(run.settings().getFloat("Money", -1), 12.5f) << "stored at every payment";
    wallet.character->pain = 0;
    runUntil(run, started, 2.01f);
    EXPECT_EQ(wallet.addText->text, "+000$");
    EXPECT_FLOAT_EQ(wallet.money->money, 12.5f);
    run.frames(1);
    EXPECT_EQ(wallet.moneyText->text, "000013$");
}

TEST(MoneySystem, PaysTheDeathBonusOnceAndThenShowsThePainAgain) {
    MetaRun run;
    run.settings().setFloat("Money", 100);
    Wallet wallet(run);
    wallet.character->pain = 40;
    run.frames(1);
    const float started = run.engine.time().time();
    runUntil(run, started, 1.01f);
    EXPECT_FLOAT_EQ(wallet.money->money, 102);
    wallet.character->dead = true;
    runUntil(run, started, 2.01f);
    // 102 + 40 / 20 + 10 = 114. For this one payment the bonus takes the place of the pain figure,
    // and it is written without a plus sign or padding.
    EXPECT_FLOAT_EQ(wallet.money->money, 114) << "pain 2 and the bonus 10";
    EXPECT_EQ(wallet.addText->text, "10$");
    EXPECT_TRUE(wallet.money->died);
    runUntil(run, started, 3.01f);
    EXPECT_FLOAT_EQ(wallet.money->money, 116) << "no second bonus";
    EXPECT_EQ(wallet.addText->text, "+004$");
    EXPECT_FLOAT_EQ(run.settings().getFloat("Money"), 116);
}

TEST(MoneySystem, InShowcaseModeOnlyShowsTheStoredBalance) {
    MetaRun run;
    run.settings().setFloat("Money", 1234.6f);
    Wallet wallet(run, true);
    wallet.character->pain = 250;
    // 200 frames are 4 s, long enough for several payments had the mode allowed them.
    run.frames(200);
    EXPECT_FLOAT_EQ(wallet.money->money, 1234.6f);
    EXPECT_EQ(wallet.addText->text, "");
    EXPECT_EQ(wallet.moneyText->text, "001235$");
}

TEST(MoneySystem, AMissingHumanIsReportedAtEveryPaymentWithoutStoppingTheDisplay) {
    MetaRun run;
    Wallet wallet(run);
    wallet.money->character = nullptr;
    run.frames(1);
    runUntil(run, run.engine.time().time(), 2.01f);
    const std::vector<std::string> errors = run.lines();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "MoneySystem on 'Money': missing reference 'character'");
    EXPECT_EQ(wallet.moneyText->text, "000000$");
}

// A shop: a showcase balance and one chest with a showcase panel.
struct Shop {
    // The wallet is in showcase mode, so no pain payments disturb the balance and what changes it
    // is the purchase. The panel starts inactive, so finding it active later shows that the chest
    // opened it.
    Shop(MetaRun& run, bool containsWeapons, std::vector<std::string> names) : wallet(run, true) {
        GameObject& panel = run.scene().createObject("Panel");
        panel.setActive(false);
        host = &panel;
        picture = run.scene().createObject("Picture", &panel.transform()).addComponent<Image>();
        caption = run.scene().createObject("Caption", &panel.transform()).addComponent<Text>();
        chest = run.scene().createObject("Chest").addComponent<Chest>();
        chest->moneySys = wallet.money;
        chest->containsWeapons = containsWeapons;
        for (const std::string& name : names)
            chest->SyncedWithWeaponNames.push_back("picture_" + name);
        // The move must come after the loop above, which still reads `names`. Both lists keep the
        // same order, because one index picks the name and its picture.
        chest->containedWeaponNames = std::move(names);
        chest->maxBullets = 9;
        chest->Showcase = picture;
        chest->ShowcaseText = caption;
        chest->ShowcaseHost = panel;
        run.frames(1);
    }
    Wallet wallet;
    GameObject* host;
    Image* picture;
    Text* caption;
    Chest* chest;
};

TEST(Chest, APurchaseWithTooLittleMoneyStillBuysAndStoresANegativeBalance) {
    MetaRun run;
    run.settings().setFloat("Money", 30);
    Shop shop(run, false, {"Pistol"});
    shop.chest->minLoot = shop.chest->maxLoot = 0;
    shop.chest->Buy(50);
    run.frames(1);
    EXPECT_FLOAT_EQ(run.settings().getFloat("Money"), -20);
    EXPECT_EQ(shop.wallet.moneyText->text, "-000020$");
    // 4 s is longer than the 3 s between draws, so a late draw would show up here too.
    run.frames(200);
    EXPECT_TRUE(run.infoStartingWith("Got").empty()) << "no draws with minLoot = maxLoot = 0";
    EXPECT_FALSE(shop.host->activeSelf());
}

TEST(Chest, DrawsOneToThreeTimesThreeSecondsApartShowingEachInThePanel) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        MetaRun run(":memory:", seed);
        Shop shop(run, false, {"Pistol", "Rifle"});
        shop.chest->minLoot = 1;
        shop.chest->maxLoot = 3;
        shop.chest->Buy(10);
        EXPECT_TRUE(shop.host->activeSelf()) << "the first draw shows at once";
        EXPECT_EQ(run.infoStartingWith("Got").size(), 1u);
        EXPECT_EQ(shop.caption->text, run.infoStartingWith("Got").back());
        EXPECT_EQ(shop.picture->sprite,
                  "picture_" + shop.chest->containedWeaponNames[size_t(shop.chest->RanNum2)]);
        // The 0 stands for the draw made inside Buy, before any frame. The 600 frames are 12 s,
        // enough for three draws at about 0, 150 and 300 and for the panel to close afterwards.
        std::vector<int> drawFrames{0};
        for (int frame = 1; frame <= 600; ++frame) {
            run.frames(1);
            if (run.infoStartingWith("Got").size() > drawFrames.size()) drawFrames.push_back(frame);
        }
        for (size_t i = 1; i < drawFrames.size(); ++i) {
            EXPECT_NEAR(drawFrames[i] - drawFrames[i - 1], 150, 1)
                << "3 s of 0.02 s frames between draws";
        }
        const int draws = int(drawFrames.size());
        EXPECT_GE(draws, 1);
        EXPECT_LE(draws, 3);
        EXPECT_EQ(shop.chest->chosenLoot, 0);
        EXPECT_FALSE(shop.host->activeSelf()) << "the panel closes after the last draw";
    }
}

// The bullets and the weapon of a "Got N Bullets for NAME" line, or nothing for another line.
std::optional<std::pair<int, std::string>> bulletDraw(const std::string& line) {
    const std::string prefix = "Got ", middle = " Bullets for ";
    const size_t at = line.find(middle);
    // In "Got 7 Bullets for Rifle" `at` is 5, so the count is the one character from 4 and the
    // name starts at 5 + 13 = 18. `at` equal to the prefix length means an empty count, on which
    // std::stoi would throw.
    if (line.rfind(prefix, 0) != 0 || at == std::string::npos || at == prefix.size())
        return std::nullopt;
    const std::string count = line.substr(prefix.size(), at - prefix.size());
    if (count.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::make_pair(std::stoi(count), line.substr(at + middle.size()));
}

// Runs `purchases` purchases of 3 draws each on a chest and returns the log lines of the draws.
std::vector<std::string> drawMany(MetaRun& run, Shop& shop, int purchases) {
    shop.chest->minLoot = shop.chest->maxLoot = 3;
    for (int i = 0; i < purchases; ++i) {
        shop.chest->Buy(0);
        // Three draws of 3 s each at 50 frames a second, and one frame more, so that a purchase is
        // over before the next Buy.
        run.frames(50 * 9 + 1);
    }
    // Returns the draws logged since the run began, so a purchase made before this call would be
    // counted as well.
    return run.infoStartingWith("Got");
}

TEST(Chest, WithoutWeaponsEveryDrawGrantsBulletsAndTheAmmoKeysAddUp) {
    MetaRun run;
    run.settings().setInt("PistolAmmo", 5);
    Shop shop(run, false, {"Pistol", "Rifle", "Shotgun"});
    const std::vector<std::string> results = drawMany(run, shop, 10);
    ASSERT_EQ(results.size(), 30u);
    // Starts from the 5 bullets already stored, since winnings are added to the key and do not
    // replace it.
    std::map<std::string, int> won{{"Pistol", 5}};
    for (const std::string& line : results) {
        const auto draw = bulletDraw(line);
        // Must stay an ASSERT: the lines below dereference the optional.
        ASSERT_TRUE(draw) << line;
        EXPECT_GE(draw->first, 1);
        EXPECT_LE(draw->first, 9) << "maxBullets";
        won[draw->second] += draw->first;
    }
    EXPECT_EQ(won.size(), 3u) << "every name can receive bullets";
    for (const auto& [weapon, total] : won)
        EXPECT_EQ(run.settings().getInt(weapon + "Ammo"), total) << weapon;
}

// The settings file is the player's to edit: a count at the limit stays there.
TEST(Chest, ABulletCountAtTheLimitStaysThereInsteadOfOverflowing) {
    MetaRun run;
    run.settings().setInt("PistolAmmo", std::numeric_limits<int>::max());
    Shop shop(run, false, {"Pistol"});
    ASSERT_EQ(drawMany(run, shop, 1).size(), 3u);
    EXPECT_EQ(run.settings().getInt("PistolAmmo"), std::numeric_limits<int>::max());
}

// A stored count at the top of an int, and a chest whose own limits are INT_MAX: the counts
// saturate instead of wrapping to a negative number of bullets.
TEST(Chest, AmmunitionAtTheTopOfAnIntStaysThereInsteadOfWrapping) {
    MetaRun run;
    run.settings().setInt("PistolAmmo", INT_MAX);
    Shop shop(run, false, {"Pistol"});
    shop.chest->maxBullets = INT_MAX;
    shop.chest->minLoot = shop.chest->maxLoot = 1;
    shop.chest->Buy(0);
    ASSERT_EQ(run.infoStartingWith("Got").size(), 1u);
    EXPECT_EQ(run.settings().getInt("PistolAmmo"), INT_MAX);
    shop.chest->maxLoot = INT_MAX;  // the loot range's upper end must not overflow either
    shop.chest->minLoot = INT_MAX - 1;
    shop.chest->Buy(0);
    // The smallest loot count is INT_MAX - 1, and the draw made inside Buy has already been taken
    // off it, which leaves INT_MAX - 2.
    EXPECT_GE(shop.chest->chosenLoot, INT_MAX - 2);
}

TEST(Chest, WithWeaponsOneDrawInFiveGrantsAWeaponAndTheFirstNameNeverGetsBullets) {
    MetaRun run;
    Shop shop(run, true, {"Knife", "Pistol"});
    const std::vector<std::string> results = drawMany(run, shop, 20);
    ASSERT_EQ(results.size(), 60u);
    int weapons = 0;
    for (const std::string& line : results) {
        if (line.rfind("Got Weapon ", 0) == 0) {
            ++weapons;
            EXPECT_TRUE(line == "Got Weapon Knife" || line == "Got Weapon Pistol") << line;
            const std::string won = line.substr(std::string("Got Weapon ").size());
            EXPECT_EQ(run.settings().getInt(won + "Unlocked"), 1) << "remembered as won";
        } else {
            const auto draw = bulletDraw(line);
            ASSERT_TRUE(draw) << line;
            EXPECT_EQ(draw->second, "Pistol") << "the first name is a weapon only";
        }
    }
    // One in five of 60 draws is 12 on average; the bounds accept 4 to 24 to leave room for
    // chance.
    EXPECT_GT(weapons, 3);
    EXPECT_LT(weapons, 25);
    EXPECT_FALSE(run.settings().hasKey("KnifeAmmo"));
}

TEST(Chest, TooShortListsAreReportedInsteadOfDrawn) {
    MetaRun run;
    // With weapons on, the first name gets no bullets, so a bullet draw needs a second one.
    // Without weapons a single name is enough, as the Pistol shops above show.
    Shop shop(run, true, {"Knife"});
    shop.chest->minLoot = shop.chest->maxLoot = 1;
    shop.chest->Buy(0);
    run.frames(10);
    EXPECT_TRUE(run.infoStartingWith("Got").empty());
    // One line after ten frames: the report belongs to the purchase and is not repeated every
    // frame.
    ASSERT_EQ(run.lines().size(), 1u);
    EXPECT_NE(run.lines()[0].find("containedWeaponNames needs at least 2 names"),
              std::string::npos);
}

}  // namespace
}  // namespace ragbox::test
