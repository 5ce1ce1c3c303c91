#include "game/bodies/NpcAddonTemplate.h"

#include "game/bodies/Character.h"
#include "game/bodies/PlayerMovement.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace ragbox {

namespace {
// The blood bar spans the litres between death (empty) and a full body (full).
constexpr float kEmptyBarBlood = 2.5f;
constexpr float kBloodSpan = 2.5f;
}  // namespace

// The images clamp the fill amounts to [0, 1], so values beyond the ends show a full or an
// empty bar.
void NpcAddonTemplate::onFrame() {
    require(StaminaBar, "StaminaBar").setFillAmount(require(Fps, "Fps").stamina() / 100);
    Character& host = require(Host, "Host");
    require(HealthBar, "HealthBar").setFillAmount(host.health / 100);
    require(PainBar, "PainBar").setFillAmount(host.pain / PainMax);
    require(BloodBar, "BloodBar").setFillAmount((host.bloodInLiters - kEmptyBarBlood) / kBloodSpan);
}

void NpcAddonTemplate::describe(TypeBuilder<NpcAddonTemplate>& t) {
    t.field("Host", &NpcAddonTemplate::Host)
        .field("Fps", &NpcAddonTemplate::Fps)
        .field("HealthBar", &NpcAddonTemplate::HealthBar)
        .field("StaminaBar", &NpcAddonTemplate::StaminaBar)
        .field("PainBar", &NpcAddonTemplate::PainBar)
        .field("BloodBar", &NpcAddonTemplate::BloodBar)
        .field("PainMax", &NpcAddonTemplate::PainMax);
}

}  // namespace ragbox
