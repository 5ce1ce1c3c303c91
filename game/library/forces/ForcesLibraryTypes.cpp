/*
 * Enters the force and motion behaviours in the type registry under fixed names, after the core
 * and physics layers have entered theirs. The one public function runs four steps in a set order,
 * the last two being the file-local helpers that split the behaviours into explosions and motion.
 * No state is kept here, so each call runs every registration again.
 */
#include "game/library/forces/ForcesLibraryTypes.h"

#include "game/library/forces/AddBlockableExplosionForceOnStart.h"
#include "game/library/forces/AddExplosionForceOnStart.h"
#include "game/library/forces/AddForceOnStart.h"
#include "game/library/forces/ApplyForceInRandomDirection.h"
#include "game/library/forces/ContinuousExplosionForce.h"
#include "game/library/forces/ExplodeOnButton.h"
#include "game/library/forces/FollowPositionPhysics.h"
#include "game/library/forces/FollowRotationPhysics.h"
#include "game/library/forces/GravityGun.h"
#include "game/library/forces/KinematicLinearGravity.h"
#include "game/library/forces/MaintainOrientation.h"
#include "game/library/forces/SetMaxAngularVelocity.h"
#include "game/library/forces/SleepOnStart.h"
#include "game/library/forces/ZeroGMovement.h"
#include "game/library/forces/ZeroGRotation.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsTypes.h"

namespace ragbox {

namespace {

/// The explosion family: one blast at start, every physics tick, per button press, or
/// blocked by what stands in the way.
void registerExplosionTypes() {
    // The registered name is a string of its own, so renaming a class in code leaves the name in
    // the registry as it was until this string changes too.
    registerType<AddExplosionForceOnStart, Behaviour>("AddExplosionForceOnStart");
    registerType<ContinuousExplosionForce, Behaviour>("ContinuousExplosionForce");
    registerType<ExplodeOnButton, Behaviour>("ExplodeOnButton");
    registerType<AddBlockableExplosionForceOnStart, Behaviour>("AddBlockableExplosionForceOnStart");
}

/// Pushes, servos, zero-gravity flight, the gravity gun and the one-line body settings.
void registerMotionTypes() {
    registerType<AddForceOnStart, Behaviour>("AddForceOnStart");
    registerType<ApplyForceInRandomDirection, Behaviour>("ApplyForceInRandomDirection");
    registerType<FollowPositionPhysics, Behaviour>("FollowPositionPhysics");
    // This class also derives from PhysicsServo, yet only Behaviour is given as its base; the
    // servo's fields reach the registry through the class's own describe, which calls
    // PhysicsServo::describe first.
    registerType<FollowRotationPhysics, Behaviour>("FollowRotationPhysics");
    registerType<KinematicLinearGravity, Behaviour>("KinematicLinearGravity");
    registerType<SetMaxAngularVelocity, Behaviour>("SetMaxAngularVelocity");
    registerType<SleepOnStart, Behaviour>("SleepOnStart");
    registerType<ZeroGMovement, Behaviour>("ZeroGMovement");
    registerType<ZeroGRotation, Behaviour>("ZeroGRotation");
    registerType<MaintainOrientation, Behaviour>("MaintainOrientation");
    registerType<GravityGun, Behaviour>("GravityGun");
}

}  // namespace

void registerForcesLibraryTypes() {
    // The platform layers go first, so that whatever they register is present before the
    // behaviours built on them are added. There is no "already done" flag, so repeated calls rely
    // on the registrations accepting repeats.
    registerCoreTypes();
    registerPhysicsTypes();
    registerExplosionTypes();
    registerMotionTypes();
}

}  // namespace ragbox
