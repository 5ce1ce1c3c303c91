/*
 * Ties the library's movement classes to the names under which the type registry knows them. The
 * public function runs the platform registrations first, then two file-local groups. A new
 * behaviour needs its include above and a line in one of the groups.
 */
#include "game/library/movement/MovementLibraryTypes.h"

#include "game/library/movement/AIRobot.h"
#include "game/library/movement/FollowMouse.h"
#include "game/library/movement/MoveForward.h"
#include "game/library/movement/MoveOnAxisInput.h"
#include "game/library/movement/MoveToClickLocation.h"
#include "game/library/movement/MoveToGoalWithCallback.h"
#include "game/library/movement/MoveToRaycastPositionFunction.h"
#include "game/library/movement/MoveTowardsPlayer.h"
#include "game/library/movement/MoveTriggeredObjectForward.h"
#include "game/library/movement/MoveUpDown.h"
#include "game/library/movement/ObjectMover.h"
#include "game/library/movement/PatrolLayer.h"
#include "game/library/movement/PickupObject.h"
#include "game/library/movement/Pickupable.h"
#include "game/library/movement/RandomlyMoveFunction.h"
#include "game/library/movement/RaycastPositionWithCallback.h"
#include "game/library/movement/RaycastWithCallback.h"
#include "game/library/movement/RemoteControlRobot.h"
#include "game/library/movement/ResetPosition.h"
#include "game/library/movement/TeleportOnVolumeEnter.h"
#include "game/library/movement/Waypoint.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"

namespace ragbox {

namespace {

/// Movers that set the position each frame: steady, stick-driven, wandering, chasing,
/// oscillating, gliding, and snapping back.
void registerMoverTypes() {
    // The compiler does not check the string against the class, so a rename has to change both.
    registerType<MoveForward, Behaviour>("MoveForward");
    registerType<MoveOnAxisInput, Behaviour>("MoveOnAxisInput");
    // This class declares no fields and no describe(), yet its entry takes the same form as the
    // others.
    registerType<MoveUpDown, Behaviour>("MoveUpDown");
    registerType<RemoteControlRobot, Behaviour>("RemoteControlRobot");
    registerType<AIRobot, Behaviour>("AIRobot");
    registerType<MoveToClickLocation, Behaviour>("MoveToClickLocation");
    // Moves from a routine and not from onFrame(), but still writes the position every frame while
    // a glide runs.
    registerType<MoveToGoalWithCallback, Behaviour>("MoveToGoalWithCallback");
    registerType<MoveTowardsPlayer, Behaviour>("MoveTowardsPlayer");
    registerType<FollowMouse, Behaviour>("FollowMouse");
    registerType<ObjectMover, Behaviour>("ObjectMover");
    registerType<RandomlyMoveFunction, Behaviour>("RandomlyMoveFunction");
    registerType<ResetPosition, Behaviour>("ResetPosition");
}

/// Triggers that move what enters them, rays that announce what they hit, carrying, and the
/// markers.
void registerVolumeRayAndMarkerTypes() {
    // Moves the object of the collider that stays inside, not its own.
    registerType<MoveTriggeredObjectForward, Behaviour>("MoveTriggeredObjectForward");
    registerType<TeleportOnVolumeEnter, Behaviour>("TeleportOnVolumeEnter");
    registerType<RaycastPositionWithCallback, Behaviour>("RaycastPositionWithCallback");
    registerType<RaycastWithCallback, Behaviour>("RaycastWithCallback");
    // Has no tick: it moves its own object when MoveToPosition() is called with a hit.
    registerType<MoveToRaycastPositionFunction, Behaviour>("MoveToRaycastPositionFunction");
    registerType<Pickupable, Behaviour>("Pickupable");
    registerType<PickupObject, Behaviour>("PickupObject");
    registerType<Waypoint, Behaviour>("Waypoint");
    registerType<PatrolLayer, Behaviour>("PatrolLayer");
}

}  // namespace

// Keeps no guard of its own, so a repeated call runs every registration again and relies on the
// called functions to accept that.
void registerMovementLibraryTypes() {
    // The classes below name Behaviour as their base and use physics and render types, so the
    // platform layers are registered ahead of them; keep this order.
    registerCoreTypes();
    registerPhysicsTypes();
    registerRenderTypes();
    // Both groups name Behaviour as the only base, so neither depends on the other through
    // inheritance.
    registerMoverTypes();
    registerVolumeRayAndMarkerTypes();
}

}  // namespace ragbox
