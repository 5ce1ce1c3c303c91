/*
 * Enters the targeting family's behaviours in the type registry, in two groups, after the core,
 * physics, render and UI layers they build on. The single public function runs everything in that
 * order; the two group functions are private to this translation unit.
 */
#include "game/library/targeting/TargetingLibraryTypes.h"

#include "game/library/targeting/BallisticTargeting.h"
#include "game/library/targeting/DrawPositionVectorGizmo.h"
#include "game/library/targeting/FogOfWarSight.h"
#include "game/library/targeting/FogOfWarVisibility.h"
#include "game/library/targeting/LineOfSightRendering.h"
#include "game/library/targeting/PositionBasedOnTargetVelocity.h"
#include "game/library/targeting/ProjectLaser.h"
#include "game/library/targeting/RenderBallisticPath.h"
#include "game/library/targeting/TargetLeadPosition.h"
#include "game/library/targeting/TargetManager.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace ragbox {

namespace {

/// Launch angles, arc previews, lead markers and the laser dot.
void registerAimingTypes() {
    // The string is the registered name and is separate from the C++ identifier: renaming a class
    // does not change it unless the string is edited too.
    registerType<BallisticTargeting, Behaviour>("BallisticTargeting");
    registerType<RenderBallisticPath, Behaviour>("RenderBallisticPath");
    registerType<TargetLeadPosition, Behaviour>("TargetLeadPosition");
    registerType<PositionBasedOnTargetVelocity, Behaviour>("PositionBasedOnTargetVelocity");
    registerType<ProjectLaser, Behaviour>("ProjectLaser");
}

/// What is seen and shown: the target panel, line of sight, fog of war and the gizmo arrow.
void registerSightTypes() {
    registerType<TargetManager, Behaviour>("TargetManager");
    registerType<LineOfSightRendering, Behaviour>("LineOfSightRendering");
    registerType<FogOfWarSight, Behaviour>("FogOfWarSight");
    registerType<FogOfWarVisibility, Behaviour>("FogOfWarVisibility");
    registerType<DrawPositionVectorGizmo, Behaviour>("DrawPositionVectorGizmo");
}

}  // namespace

void registerTargetingLibraryTypes() {
    // The platform layers go first, so that what the behaviours refer to from them is registered
    // by the time the behaviours are.
    registerCoreTypes();
    registerPhysicsTypes();
    registerRenderTypes();
    registerUiTypes();
    registerAimingTypes();
    registerSightTypes();
}

}  // namespace ragbox
