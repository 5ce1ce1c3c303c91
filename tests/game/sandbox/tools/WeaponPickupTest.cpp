// Weapons lying loose in the yard: walking over one hands the player the weapon it is when the
// player lacks it (the pistol, withheld until a chest grants it) or one spare clip when the
// player holds it, once, and the pickup is gone; a held weapon without clips (the knife) has
// nothing to give and stays.
#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "game/weapons/WeaponPickup.h"
#include "game/weapons/gun.h"

namespace ragbox::test {
namespace {

class YardWeaponPickup : public SandboxToolsRun {
protected:
    GameObject* held(const std::string& model) {
        Transform* found = run.at("WeaponHolder/Weapons").transform().find(model);
        return found ? &found->gameObject() : nullptr;
    }
    int clipsOf(const std::string& model) {
        GameObject* weapon = held(model);
        gun* firearm = weapon ? weapon->getComponent<gun>() : nullptr;
        return firearm ? firearm->totalClips : -1;
    }
    /// Walks straight ahead for `seconds`.
    void walk(float seconds) {
        run.input("key down w");
        run.frames(static_cast<int>(seconds * 60));
        run.input("key up w");
        run.frames(2);
    }
};

struct PickupCase {
    const char* templateName;
    const char* weapon;
    WeaponPickup::Gift gift;
};

TEST_F(YardWeaponPickup, WalkingOverAPickupGivesTheWeaponOrOneClipOnce) {
    const std::vector<PickupCase> cases = {
        {"pickup_rifle", "Rifle", WeaponPickup::Gift::Clip},
        {"pickup_shotgun", "Shotgun", WeaponPickup::Gift::Clip},
        {"pickup_pistol", "Pistol", WeaponPickup::Gift::Weapon},
        {"pickup_knife", "Knife", WeaponPickup::Gift::Nothing},
    };
    for (const PickupCase& c : cases) {
        SCOPED_TRACE(c.templateName);
        const bool heldBefore = held(c.weapon) != nullptr;
        const int clipsBefore = clipsOf(c.weapon);
        aimAt(ground(2));
        Ref<GameObject> pickup(place(c.templateName, ground(2)));
        run.frames(30);  // let it settle on the grass
        ASSERT_TRUE(pickup) << "it lies there until the player comes";

        walk(1.2f);  // over it and on, past where it was
        walk(0.5f);  // and still on: nothing more is given
        switch (c.gift) {
            case WeaponPickup::Gift::Clip:
                EXPECT_TRUE(heldBefore);
                EXPECT_EQ(clipsOf(c.weapon), clipsBefore + 1);
                EXPECT_FALSE(pickup);
                break;
            case WeaponPickup::Gift::Weapon:
                EXPECT_FALSE(heldBefore);
                ASSERT_NE(held(c.weapon), nullptr);
                EXPECT_TRUE(held(c.weapon)->activeSelf()) << "the new weapon is taken in hand";
                EXPECT_EQ(run.at("WeaponHolder/Weapons").transform().children().back(),
                          &held(c.weapon)->transform())
                    << "behind the others, whose number keys stay";
                EXPECT_FALSE(pickup);
                break;
            case WeaponPickup::Gift::Nothing:
                EXPECT_TRUE(heldBefore);
                EXPECT_TRUE(pickup) << "nothing to give, so it stays";
                break;
        }
        // Undoing the spawn of a pickup already taken finds nothing to take back.
        history->Undo();
        run.frames(1);
    }
    // A second pistol, now that the player holds one, is a clip for it.
    const int pistolClips = clipsOf("Pistol");
    aimAt(ground(2));
    place("pickup_pistol", ground(2));
    run.frames(30);
    walk(1.2f);
    EXPECT_EQ(clipsOf("Pistol"), pistolClips + 1);
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ragbox::test
