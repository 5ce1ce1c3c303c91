#include "game/library/interaction/DieOnNoHealth.h"

#include "game/library/interaction/PlayerHealth.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void DieOnNoHealth::onEnable() {
    healthSubscription_ = PlayerHealth::OnNoHealth.join([this] { die(); });
}

void DieOnNoHealth::onDisable() {
    PlayerHealth::OnNoHealth.leave(healthSubscription_);
}

void DieOnNoHealth::die() {
    // Raised again by every later reduction; the scene destroys an object only once.
    destroy(gameObject());
}

void DieOnNoHealth::describe(TypeBuilder<DieOnNoHealth>&) {}

}  // namespace ragbox
