#pragma once
// The money balance: loaded from the settings store at start, grown every second of game time
// by the pain of a linked human (and once by a death bonus), stored at every payment and
// shown every frame. In showcase mode (the shop) it only shows the balance.
#include "game/bodies/Character.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Text.h"

namespace ragbox {

class MoneySystem : public Behaviour {
public:
    /// The settings key of the balance.
    static constexpr const char* kMoneyKey = "Money";
    /// Paid once when the linked human dies.
    static constexpr float kDeathBonus = 10;

    /// Current balance (loaded at start).
    float money = 0;
    /// The human whose pain and death earn money.
    Ref<Character> character;
    /// Shows the balance.
    Ref<Text> moneyText;
    /// Shows the latest earning.
    Ref<Text> addText;
    /// Display only: no earning.
    bool showcase = false;
    /// The death bonus has been paid.
    bool died = false;

    void onStart() override;
    void onFrame() override;
    /// One payment: pain / 20, the death bonus once, then the balance is stored.
    void MoneyUpdate();
    static void describe(TypeBuilder<MoneySystem>& t);

private:
    void pay();
};

}  // namespace ragbox
