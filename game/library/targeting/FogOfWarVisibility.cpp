/*
 * Turns messages into renderer state through one flag, which the message sets and the frame tick
 * consumes.
 */
#include "game/library/targeting/FogOfWarVisibility.h"

#include "game/library/targeting/TargetingRequire.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Renderer.h"

namespace ragbox {

void FogOfWarVisibility::Observed() {
    log().info("Observed");
    observed = true;
}

void FogOfWarVisibility::onFrame() {
    Renderer& renderer = targeting::requireComponent<Renderer>(gameObject(), "Renderer");
    renderer.setEnabled(observed);
    // Cleared after use, so several messages between two ticks count as one and each tick needs a
    // new one.
    observed = false;
}

void FogOfWarVisibility::describe(TypeBuilder<FogOfWarVisibility>& t) {
    t.field("observed", &FogOfWarVisibility::observed)
        .op("Observed", &FogOfWarVisibility::Observed);
}

}  // namespace ragbox
