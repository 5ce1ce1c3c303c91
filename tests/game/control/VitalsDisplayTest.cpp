// The vitals bars and the blood overlay: fill amounts from a human's vitals and the
// controller's stamina, the flash of a hit, and a missing link.
#include "ControlFixture.h"
#include "game/bodies/NpcAddonTemplate.h"
#include "game/bodies/Player.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace ragbox::test {
namespace {

// Checks the HUD's bars and blood overlay with vitals set by hand, without a floor or a playable
// character. The constructor links bars to an inactive Character and an inactive controller, so
// the values a test writes are not changed by those two before the bars read them. On a frame,
// bars turns the vitals into fill amounts, while the Player component puts the overlay back to its
// resting colour. The player and body-like members here are this class's own; player hides the
// fixture's member of that name.
class VitalsDisplayTest : public ControlFixture {
protected:
    VitalsDisplayTest() {
        GameObject& hostObject = scene().createObject("Host");
        host = hostObject.addComponent<Character>();
        hostObject.setActive(false);  // its vitals are set by hand
        GameObject& controller = scene().createObject("Controller");
        controller.setActive(false);
        stamina = controller.addComponent<FirstPersonController>();
        GameObject& hud = scene().createObject("HUD");
        hud.addComponent<Canvas>();
        bars = hud.addComponent<NpcAddonTemplate>();
        bars->Host = host;
        bars->Fps = stamina;
        bars->HealthBar = bar(hud, "Health");
        bars->StaminaBar = bar(hud, "Stamina");
        bars->PainBar = bar(hud, "Pain");
        bars->BloodBar = bar(hud, "Blood");
        overlay = bar(hud, "Overlay");
        player = hud.addComponent<Player>();
        player->bloodIMG = overlay;
        player->color = Color{0.5f, 0, 0, 0};
    }
    Image* bar(GameObject& hud, const char* name) {
        auto* image = scene().createObject(name, &hud.transform()).addComponent<Image>();
        image->imageType = ImageType::Filled;
        return image;
    }
    Character* host = nullptr;
    FirstPersonController* stamina = nullptr;
    NpcAddonTemplate* bars = nullptr;
    Image* overlay = nullptr;
    Player* player = nullptr;
};

// Four values to set, followed by the fill expected of the matching bar.
struct VitalsCase {
    float health, pain, blood, stamina;
    float healthBar, painBar, bloodBar, staminaBar;
};

TEST_F(VitalsDisplayTest, BarsShowTheVitalsClampedToTheirEnds) {
    // Health and stamina fill as value / 100, pain as value / 250, and blood as (litres - 2.5) /
    // 2.5: 3.75 litres give 1.25 / 2.5 = 0.5, and 2 litres give -0.2, held at 0.
    const VitalsCase cases[] = {
        {100, 0, 5, 100, 1, 0, 1, 1},
        {50, 125, 3.75f, 50, 0.5f, 0.5f, 0.5f, 0.5f},
        {-10, 500, 2, -20, 0, 1, 0, 0},      // beyond the ends
        {100, 0, 2.5f, 100.1f, 1, 0, 0, 1},  // the blood bar is empty at the deadly 2.5 litres
    };
    for (const VitalsCase& c : cases) {
        host->health = c.health;
        host->pain = c.pain;
        host->bloodInLiters = c.blood;
        stamina->Stamina = c.stamina;
        frames(1);
        EXPECT_NEAR(bars->HealthBar->fillAmount(), c.healthBar, 1e-5f) << c.health;
        EXPECT_NEAR(bars->PainBar->fillAmount(), c.painBar, 1e-5f) << c.pain;
        EXPECT_NEAR(bars->BloodBar->fillAmount(), c.bloodBar, 1e-5f) << c.blood;
        EXPECT_NEAR(bars->StaminaBar->fillAmount(), c.staminaBar, 1e-5f) << c.stamina;
    }
    // The same 500 pain that filled the bar above now gives 500 / 1000 = 0.5, so the maximum is
    // read again while running.
    bars->PainMax = 1000;
    host->pain = 500;
    frames(1);
    EXPECT_NEAR(bars->PainBar->fillAmount(), 0.5f, 1e-5f);
}

TEST_F(VitalsDisplayTest, AHitRaisesTheOverlayAlphaUntilTheNextFrameTick) {
    frames(1);
    EXPECT_EQ(overlay->color, (Color{0.5f, 0, 0, 0}));
    player->TakeDamage(10);
    // With no frame in between, the second hit adds to the first: 10 + 0.25 = 10.25.
    player->TakeDamage(0.25f);
    EXPECT_EQ(overlay->color, (Color{0.5f, 0, 0, 10.25f})) << "unclamped; drawn fully opaque";
    frames(1);
    EXPECT_EQ(overlay->color, (Color{0.5f, 0, 0, 0}));
}

TEST_F(VitalsDisplayTest, AMissingLinkStopsTheBarsAtThatPointAndIsLogged) {
    // This frame fills the health bar while Host is still linked, giving the later check a known
    // value of 1.
    frames(1);
    bars->Host = nullptr;
    stamina->Stamina = 30;
    // Were the host still read, the health bar would drop to 0.1.
    host->health = 10;
    frames(1);
    EXPECT_NEAR(bars->StaminaBar->fillAmount(), 0.3f, 1e-5f) << "the bar before the fault";
    EXPECT_NEAR(bars->HealthBar->fillAmount(), 1, 1e-5f) << "bars after it keep their value";
    bool logged = false;
    for (const auto& line : engine.log().lines()) {
        logged = logged || line.text.find("missing reference 'Host'") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace ragbox::test
