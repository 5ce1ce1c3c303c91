#include "game/meta/MoneySystem.h"

#include "game/library/spawning/ReportMissing.h"
#include "game/meta/MoneyFormat.h"
#include "platform/core/TypeBuilder.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

void MoneySystem::onStart() {
    if (showcase) {
        require(addText, "addText").text.clear();
    } else {
        invokeRepeating("MoneyUpdate", 1, 1);
    }
    money = settings().getFloat(kMoneyKey, 0);
}

void MoneySystem::onFrame() {
    require(moneyText, "moneyText").text = paddedWhole(money, 6) + "$";
}

void MoneySystem::MoneyUpdate() {
    // A delayed call runs outside the tick guard, so it reports a missing reference itself.
    reportMissing(*this, [this] { pay(); });
}

void MoneySystem::pay() {
    const Character& human = require(character, "character");
    Text& shown = require(addText, "addText");
    money += human.pain / 20;
    // Twice the amount paid: the figure players see grows faster than the balance.
    shown.text = "+" + paddedWhole(human.pain / 10, 3) + "$";
    if (!died && human.dead) {
        died = true;
        money += kDeathBonus;
        shown.text = "10$";
    }
    settings().setFloat(kMoneyKey, money);
}

void MoneySystem::describe(TypeBuilder<MoneySystem>& t) {
    t.field("money", &MoneySystem::money)
        .field("character", &MoneySystem::character)
        .field("moneyText", &MoneySystem::moneyText)
        .field("addText", &MoneySystem::addText)
        .field("showcase", &MoneySystem::showcase)
        .field("died", &MoneySystem::died)
        .op("MoneyUpdate", &MoneySystem::MoneyUpdate);
}

}  // namespace ragbox
