/*
 * Adds the effect components to the type registry, with AbstractTargetFollower ahead of
 * PivotBasedCameraRig, which names it as its base.
 */
#include "platform/effects/EffectTypes.h"

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "platform/effects/LightFlash.h"
#include "platform/effects/PivotBasedCameraRig.h"

namespace ragbox {

void registerEffectTypes() {
    registerType<AbstractTargetFollower, Behaviour>("AbstractTargetFollower");
    registerType<PivotBasedCameraRig, AbstractTargetFollower>("PivotBasedCameraRig");
    registerType<LightFlash, Behaviour>("LightFlash");
}

}  // namespace ragbox
