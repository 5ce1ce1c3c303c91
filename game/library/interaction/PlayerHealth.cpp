/*
 * Lowers a health value from two sources, trigger entries and the class-wide out-of-air event,
 * which both go through ReduceHealth. The event is joined in onEnable and left in onDisable, using
 * the stored subscription.
 */
#include "game/library/interaction/PlayerHealth.h"

#include "game/library/interaction/PlayerOxygen.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Slider.h"

namespace ragbox {

void PlayerHealth::onStart() {
    currentHealth = healthAmount;
}

void PlayerHealth::onEnable() {
    oxygenSubscription_ = PlayerOxygen::OnNoOxygen.join([this] { OnNoOxygen(); });
}

void PlayerHealth::onDisable() {
    PlayerOxygen::OnNoOxygen.leave(oxygenSubscription_);
}

void PlayerHealth::onTriggerEntered(Collider&) {
    ReduceHealth(1);
}

void PlayerHealth::ReduceHealth(float amount) {
    // With 10 health, taking 3 leaves 7 and the bar gets 0.7; with 1 left, taking 3 passes through
    // -2 and ends at 0.
    currentHealth -= amount;
    // The bar sees the value before the clamp below; the slider keeps it inside its range.
    if (Slider* bar = healthBar.get()) bar->setValue(currentHealth / healthAmount);
    if (currentHealth > 0) return;
    currentHealth = 0;
    OnNoHealth.raise();
}

void PlayerHealth::OnNoOxygen() {
    // At 50 physics steps a second, one drowning PlayerOxygen costs 0.02 per call, about 1 health
    // per second.
    ReduceHealth(time().deltaTime());
}

void PlayerHealth::describe(TypeBuilder<PlayerHealth>& t) {
    t.field("healthBar", &PlayerHealth::healthBar)
        .field("healthAmount", &PlayerHealth::healthAmount)
        .field("currentHealth", &PlayerHealth::currentHealth)
        .op("ReduceHealth", &PlayerHealth::ReduceHealth)
        .op("OnNoOxygen", &PlayerHealth::OnNoOxygen);
}

}  // namespace ragbox
