#include "game/bodies/BodyTypes.h"

#include "game/bodies/Character.h"
#include "game/bodies/ConcreteZone.h"
#include "game/bodies/DamageSystem.h"
#include "game/bodies/FighterGun.h"
#include "game/bodies/Gib.h"
#include "game/bodies/GibOnCollide.h"
#include "game/bodies/GroundChecker.h"
#include "game/bodies/HingeJointTarget.h"
#include "game/bodies/HitIndicator.h"
#include "game/bodies/IdleWhenStill.h"
#include "game/bodies/Mood.h"
#include "game/bodies/NpcAddonTemplate.h"
#include "game/bodies/ObjectDamage.h"
#include "game/bodies/Player.h"
#include "game/bodies/PlayerMovement.h"
#include "game/bodies/eventObject.h"
#include "game/bodies/painShake.h"
#include "game/bodies/positionClone.h"
#include "game/bodies/rigidChild.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace ragbox {

namespace {

/// The platform layers whose components the body behaviours hold references to.
void registerPlatformLayers() {
    registerCoreTypes();
    registerRenderTypes();
    registerAnimationTypes();
    registerAudioTypes();
    registerPhysicsTypes();
    registerNavigationTypes();
    registerUiTypes();
}

/// Vitals, reactions, group mood and the body links.
void registerCharacterTypes() {
    registerType<rigidChild, Behaviour>("rigidChild");
    // The guns (weapons) and the player's controller (control) are registered by their own
    // families, which build on this one; the bodies know them through these two bases.
    registerType<FighterGun, Behaviour>("FighterGun");
    registerType<PlayerMovement, Behaviour>("PlayerMovement");
    registerType<Mood, Behaviour>("Mood");
    registerType<Character, Behaviour>("Character");
}

/// Body-part damage, bleeding, gibs, breakable objects and the ragdoll support behaviours.
void registerDamageTypes() {
    registerType<DamageSystem, Behaviour>("DamageSystem");
    registerType<Gib, Behaviour>("Gib");
    registerType<GibOnCollide, Behaviour>("GibOnCollide");
    registerType<ObjectDamage, Behaviour>("ObjectDamage");
    registerType<GroundChecker, Behaviour>("GroundChecker");
    registerType<HingeJointTarget, Behaviour>("HingeJointTarget");
    registerType<painShake, Behaviour>("painShake");
    registerType<positionClone, Behaviour>("positionClone");
    registerType<eventObject, Behaviour>("eventObject");
    registerType<ConcreteZone, Behaviour>("ConcreteZone");
    registerType<IdleWhenStill, Behaviour>("IdleWhenStill");
}

/// The vitals bars and the player's blood overlay.
void registerDisplayTypes() {
    registerType<NpcAddonTemplate, Behaviour>("NpcAddonTemplate");
    registerType<Player, Behaviour>("Player");
    registerType<HitIndicator, Behaviour>("HitIndicator");
}

}  // namespace

void registerBodyTypes() {
    registerPlatformLayers();
    registerDamageTypes();
    registerCharacterTypes();
    registerDisplayTypes();
}

}  // namespace ragbox
