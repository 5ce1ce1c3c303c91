/*
 * Fills the type registry by calling one register function per family in a fixed order, and keeps
 * no state of its own. The families overlap in what they register: the core types are registered
 * here and again inside registerBodyTypes, so each register function must tolerate repeated calls.
 */
#include "game/GameTypes.h"

#include "game/bodies/BodyTypes.h"
#include "game/control/ControlTypes.h"
#include "game/library/audio/AudioLibraryTypes.h"
#include "game/library/forces/ForcesLibraryTypes.h"
#include "game/library/interaction/InteractionLibraryTypes.h"
#include "game/library/movement/MovementLibraryTypes.h"
#include "game/library/persistence/PersistenceLibraryTypes.h"
#include "game/library/rendering/RenderingLibraryTypes.h"
#include "game/library/spawning/SpawningLibraryTypes.h"
#include "game/library/targeting/TargetingLibraryTypes.h"
#include "game/meta/MetaTypes.h"
#include "game/sandbox/SandboxTypes.h"
#include "game/weapons/WeaponTypes.h"
#include "platform/core/CoreTypes.h"

namespace ragbox {

void registerGameTypes() {
    registerCoreTypes();
    // One register function per family of game/; each also registers the layers it builds on.
    registerBodyTypes();
    // Weapons and control build on FighterGun and PlayerMovement, the two bases that
    // registerBodyTypes has just registered.
    registerWeaponTypes();
    registerControlTypes();
    registerSandboxTypes();
    registerAudioLibraryTypes();
    registerForcesLibraryTypes();
    registerInteractionLibraryTypes();
    registerMovementLibraryTypes();
    registerPersistenceLibraryTypes();
    registerRenderingLibraryTypes();
    registerSpawningLibraryTypes();
    registerTargetingLibraryTypes();
    registerMetaTypes();
}

}  // namespace ragbox
