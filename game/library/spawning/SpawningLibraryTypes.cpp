/*
 * Fills the type registry for the spawning behaviours. A single public entry point runs the
 * platform registrations first and then two file-local groups, one for behaviours that build or
 * activate things and one for those that remove, detach or toggle them.
 */
#include "game/library/spawning/SpawningLibraryTypes.h"

#include "game/library/spawning/CreateCubesFromTexture.h"
#include "game/library/spawning/DestroyAfterTime.h"
#include "game/library/spawning/DestroyAndDetachChildrenAtStart.h"
#include "game/library/spawning/DestroyOnInvisible.h"
#include "game/library/spawning/DetachFromParent.h"
#include "game/library/spawning/GridSpawner.h"
#include "game/library/spawning/GridSpawnerShell.h"
#include "game/library/spawning/RandomActivator.h"
#include "game/library/spawning/RandomlyPlaceObjectsOnSurface.h"
#include "game/library/spawning/RecursionTree.h"
#include "game/library/spawning/Snake.h"
#include "game/library/spawning/SpawnObjects.h"
#include "game/library/spawning/SpawnOnButton.h"
#include "game/library/spawning/ToggleBehavioursOnInvisible.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"

namespace ragbox {

namespace {

/// Grids, timed and button spawners, scattering, cube pictures, trees and the snake.
void registerSpawnerTypes() {
    // The template arguments give the class and its base, and the string is the name it is
    // registered under. The string is separate from the class identifier, so renaming a class does
    // not rename its entry.
    registerType<GridSpawner, Behaviour>("GridSpawner");
    registerType<GridSpawnerShell, Behaviour>("GridSpawnerShell");
    registerType<SpawnObjects, Behaviour>("SpawnObjects");
    registerType<SpawnOnButton, Behaviour>("SpawnOnButton");
    registerType<RandomlyPlaceObjectsOnSurface, Behaviour>("RandomlyPlaceObjectsOnSurface");
    registerType<CreateCubesFromTexture, Behaviour>("CreateCubesFromTexture");
    registerType<RecursionTree, Behaviour>("RecursionTree");
    registerType<Snake, Behaviour>("Snake");
    registerType<RandomActivator, Behaviour>("RandomActivator");
}

/// Removal by timer, by leaving the view or by letting children go, and the view toggle.
void registerRemovalTypes() {
    // These entries follow the same pattern as the spawner group, with Behaviour as the base of
    // each.
    registerType<DestroyAfterTime, Behaviour>("DestroyAfterTime");
    registerType<DestroyOnInvisible, Behaviour>("DestroyOnInvisible");
    registerType<DestroyAndDetachChildrenAtStart, Behaviour>("DestroyAndDetachChildrenAtStart");
    registerType<DetachFromParent, Behaviour>("DetachFromParent");
    registerType<ToggleBehavioursOnInvisible, Behaviour>("ToggleBehavioursOnInvisible");
}

}  // namespace

void registerSpawningLibraryTypes() {
    // The platform layers come before the library's entries, which name Behaviour as their base.
    registerCoreTypes();
    registerPhysicsTypes();
    registerRenderTypes();
    // Neither local group uses a type of the other as a base.
    registerSpawnerTypes();
    registerRemovalTypes();
}

}  // namespace ragbox
