#include "game/meta/Chest.h"

#include <algorithm>
#include <climits>

#include "game/library/spawning/ReportMissing.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {
namespace {

// The exclusive upper bound of an integer range that should include `last`; INT_MAX stays
// INT_MAX rather than overflowing.
int pastLast(int last) {
    return last == INT_MAX ? INT_MAX : last + 1;
}

// Stored ammunition saturates instead of wrapping to a negative count.
int saturatingAdd(int stored, int added) {
    const long long sum = static_cast<long long>(stored) + added;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

void Chest::Buy(float price) {
    // Reached from a shop button, outside the tick guard.
    reportMissing(*this, [&] { purchase(price); });
}

void Chest::purchase(float price) {
    MoneySystem& balance = require(moneySys, "moneySys");
    balance.money -= price;
    settings().setFloat(MoneySystem::kMoneyKey, balance.money);
    chosenLoot = random().range(minLoot, pastLast(maxLoot));
    UpdateLoot();
}

void Chest::UpdateLoot() {
    if (chosenLoot == 0) return;
    // Counted down before the draw starts, so the field holds the draws still to come. A roll of 3
    // reads 2, 1 and 0 during its three draws, and the call after the last one returns above.
    --chosenLoot;
    startRoutine("ChooseLoot", ChooseLoot());
}

Routine Chest::ChooseLoot() {
    if (!lootListsFit()) co_return;
    const int roll = random().range(0, 5);
    // The roll is one of 0 to 4, so a chest with weapons takes the weapon branch one time in five;
    // without weapons it is bullets each time. Either branch sets RanNum2, which the picture
    // lookup below relies on.
    const std::string result = containsWeapons && roll == 3 ? drawWeapon() : drawBullets();
    require(ShowcaseText, "ShowcaseText").text = result;
    log().info(result);
    require(Showcase, "Showcase").sprite = SyncedWithWeaponNames[size_t(RanNum2)];
    GameObject& host = require(ShowcaseHost, "ShowcaseHost");
    host.setActive(true);
    co_await wait::seconds(kShowSeconds);
    // The panel is looked up again because it may have gone during the wait; that is no error
    // here, and the chain goes on.
    if (GameObject* panel = ShowcaseHost.get()) panel->setActive(false);
    UpdateLoot();
}

std::string Chest::drawWeapon() {
    RanNum2 = random().range(0, int(containedWeaponNames.size()));
    const std::string& weapon = containedWeaponNames[size_t(RanNum2)];
    settings().setInt(weapon + kUnlockedSuffix, 1);
    return "Got Weapon " + weapon;
}

std::string Chest::drawBullets() {
    // With weapons in the chest the first name is a weapon only: it never gets bullets.
    RanNum2 = random().range(containsWeapons ? 1 : 0, int(containedWeaponNames.size()));
    AmmoNum = random().range(1, pastLast(maxBullets));
    const std::string& weapon = containedWeaponNames[size_t(RanNum2)];
    const std::string key = weapon + kAmmoSuffix;
    settings().setInt(key, saturatingAdd(settings().getInt(key, 0), AmmoNum));
    return "Got " + std::to_string(AmmoNum) + " Bullets for " + weapon;
}

// A chest whose lists are too short would index past them; it reports that and draws nothing.
bool Chest::lootListsFit() {
    const size_t names = containedWeaponNames.size();
    // Bullet draws in a weapon chest start at index 1, so a single name would leave them an empty
    // range.
    const size_t needed = containsWeapons ? 2 : 1;
    if (names >= needed && SyncedWithWeaponNames.size() >= names) return true;
    log().error("Chest on '" + gameObject().path() + "': containedWeaponNames needs at least " +
                std::to_string(needed) + " names and SyncedWithWeaponNames a picture for each");
    return false;
}

void Chest::describe(TypeBuilder<Chest>& t) {
    t.field("moneySys", &Chest::moneySys)
        .field("containsWeapons", &Chest::containsWeapons)
        .field("containedWeaponNames", &Chest::containedWeaponNames)
        .field("minLoot", &Chest::minLoot)
        .field("maxLoot", &Chest::maxLoot)
        .field("maxBullets", &Chest::maxBullets)
        .field("chosenLoot", &Chest::chosenLoot)
        .field("RanNum2", &Chest::RanNum2)
        .field("AmmoNum", &Chest::AmmoNum)
        .field("SyncedWithWeaponNames", &Chest::SyncedWithWeaponNames)
        .field("Showcase", &Chest::Showcase)
        .field("ShowcaseText", &Chest::ShowcaseText)
        .field("ShowcaseHost", &Chest::ShowcaseHost)
        .op("Buy", &Chest::Buy)
        .op("UpdateLoot", &Chest::UpdateLoot)
        .routine("ChooseLoot", &Chest::ChooseLoot);
}

}  // namespace ragbox
