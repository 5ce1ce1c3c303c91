/*
 * Registers the platform types and then this kit's behaviours, each kit class with its base and a
 * string name. One public function runs the platform groups first and then the three local ones,
 * so a new behaviour of the kit needs a line in one of those three.
 */
#include "game/library/interaction/InteractionLibraryTypes.h"

#include "game/library/interaction/ActivateBehavioursOnButton.h"
#include "game/library/interaction/DieOnNoHealth.h"
#include "game/library/interaction/DisplayMessageBoxOnInteract.h"
#include "game/library/interaction/Interact.h"
#include "game/library/interaction/PlayerHealth.h"
#include "game/library/interaction/PlayerOxygen.h"
#include "game/library/interaction/RaycastGun.h"
#include "game/library/interaction/Reload.h"
#include "game/library/interaction/ShootOnAxisInput.h"
#include "game/library/interaction/ShotgunWeapon.h"
#include "game/library/interaction/SpawnOnDamage.h"
#include "game/library/interaction/SwitchCamera.h"
#include "game/library/interaction/SwitchToVehicleOnInteract.h"
#include "game/library/interaction/ToggleObjectsOnInteract.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace ragbox {

namespace {

/// Health and air with their class-wide events, and the object that dies with them.
void registerVitalsTypes() {
    // PlayerHealth listens to an event of PlayerOxygen, but joins it when a component is enabled,
    // so that link does not depend on the order of these lines.
    registerType<PlayerHealth, Behaviour>("PlayerHealth");
    registerType<PlayerOxygen, Behaviour>("PlayerOxygen");
    registerType<DieOnNoHealth, Behaviour>("DieOnNoHealth");
}

/// The interaction ray, its four interactables and the hold-to-enable button.
void registerInteractableTypes() {
    registerType<Interact, Behaviour>("Interact");
    // SwitchCamera and SwitchToVehicleOnInteract share no base beyond Behaviour: the ray reaches
    // them through their InteractEvent op, not through a common type.
    registerType<SwitchCamera, Behaviour>("SwitchCamera");
    registerType<SwitchToVehicleOnInteract, Behaviour>("SwitchToVehicleOnInteract");
    registerType<ToggleObjectsOnInteract, Behaviour>("ToggleObjectsOnInteract");
    registerType<DisplayMessageBoxOnInteract, Behaviour>("DisplayMessageBoxOnInteract");
    registerType<ActivateBehavioursOnButton, Behaviour>("ActivateBehavioursOnButton");
}

/// The simple weapons, what answers their hits, and the delayed scene reload.
void registerWeaponTypes() {
    // Comes before ShotgunWeapon, which names it as its base; another weapon built on WeaponBase
    // belongs after this line too.
    registerType<WeaponBase, Behaviour>("WeaponBase");
    registerType<ShotgunWeapon, WeaponBase>("ShotgunWeapon");
    // Uses the same shot ray as ShotgunWeapon but derives from Behaviour directly, so it has its
    // own damage, layer and delay fields.
    registerType<RaycastGun, Behaviour>("RaycastGun");
    registerType<ShootOnAxisInput, Behaviour>("ShootOnAxisInput");
    registerType<SpawnOnDamage, Behaviour>("SpawnOnDamage");
    registerType<Reload, Behaviour>("Reload");
}

}  // namespace

void registerInteractionLibraryTypes() {
    registerCoreTypes();
    registerPhysicsTypes();
    registerRenderTypes();
    registerUiTypes();
    registerAudioTypes();
    registerVitalsTypes();
    registerInteractableTypes();
    registerWeaponTypes();
}

}  // namespace ragbox
