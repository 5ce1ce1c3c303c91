/*
 * Enters the library's behaviours in the type registry, each under a string equal to its class
 * name and with Behaviour as its base. One public function runs the platform registrations first
 * and then three local groups, split by what the behaviours act on. A new behaviour needs its
 * header included here and a line in one of the groups.
 */
#include "game/library/rendering/RenderingLibraryTypes.h"

#include "game/library/rendering/AnalogClock.h"
#include "game/library/rendering/AutoScrollTextureOffset.h"
#include "game/library/rendering/DisplayTimeOnText.h"
#include "game/library/rendering/FadeParticlesBasedOnXYDistanceToTransform.h"
#include "game/library/rendering/PixelPerfectScale.h"
#include "game/library/rendering/PositionHUDBasedOnObject.h"
#include "game/library/rendering/RandomTextureOffset.h"
#include "game/library/rendering/ScrollTextureBasedOnPosition.h"
#include "game/library/rendering/SetAnimationBoolOnTrigger.h"
#include "game/library/rendering/SetAspectRatio.h"
#include "game/library/rendering/SetAspectRatioBasedOnCamera.h"
#include "game/library/rendering/SetObliqueFrustrum.h"
#include "game/library/rendering/SpotShadow.h"
#include "game/library/rendering/TriggerAnimationOnTrigger.h"
#include "game/library/rendering/UIFillBasedOnVelocity.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace ragbox {

namespace {

/// Texture offsets, particle fades and the blob shadow: what a surface shows.
void registerSurfaceTypes() {
    registerType<AutoScrollTextureOffset, Behaviour>("AutoScrollTextureOffset");
    registerType<ScrollTextureBasedOnPosition, Behaviour>("ScrollTextureBasedOnPosition");
    registerType<RandomTextureOffset, Behaviour>("RandomTextureOffset");
    registerType<FadeParticlesBasedOnXYDistanceToTransform, Behaviour>(
        "FadeParticlesBasedOnXYDistanceToTransform");
    // Unlike the others in this group, this one adds an object to the scene: it spawns a copy of
    // its template.
    registerType<SpotShadow, Behaviour>("SpotShadow");
}

/// Camera projection tweaks and screen-space UI.
void registerViewTypes() {
    // The string repeats the class's own spelling, Frustrum, and a lookup by name has to use the
    // same. On a shared camera this behaviour must act after the two aspect ones, because a custom
    // projection no longer follows the aspect.
    registerType<SetObliqueFrustrum, Behaviour>("SetObliqueFrustrum");
    registerType<SetAspectRatio, Behaviour>("SetAspectRatio");
    // If both aspect behaviours sit on one camera, the last write wins; SetAspectRatio writes
    // again every tick while its realtimeUpdate is on.
    registerType<SetAspectRatioBasedOnCamera, Behaviour>("SetAspectRatioBasedOnCamera");
    registerType<PixelPerfectScale, Behaviour>("PixelPerfectScale");
    registerType<PositionHUDBasedOnObject, Behaviour>("PositionHUDBasedOnObject");
    registerType<UIFillBasedOnVelocity, Behaviour>("UIFillBasedOnVelocity");
}

/// Clocks on the device's local time and animator parameters driven by trigger volumes.
void registerClockAndAnimatorTypes() {
    registerType<AnalogClock, Behaviour>("AnalogClock");
    registerType<DisplayTimeOnText, Behaviour>("DisplayTimeOnText");
    registerType<SetAnimationBoolOnTrigger, Behaviour>("SetAnimationBoolOnTrigger");
    registerType<TriggerAnimationOnTrigger, Behaviour>("TriggerAnimationOnTrigger");
}

}  // namespace

void registerRenderingLibraryTypes() {
    // The platform layers come before the library groups, whose types build on them: they name
    // Behaviour as their base and have fields that refer to Transform, Camera, Text and Animator.
    // No flag guards against a second call, so repeated calls rely on each registration accepting
    // a type it already has.
    registerCoreTypes();
    registerPhysicsTypes();
    registerRenderTypes();
    registerUiTypes();
    registerAnimationTypes();
    registerSurfaceTypes();
    registerViewTypes();
    registerClockAndAnimatorTypes();
}

}  // namespace ragbox
