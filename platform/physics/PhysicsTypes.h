#pragma once

namespace ragbox {

/// Registers the physics component types (rigid bodies, colliders, joints, the character
/// controller). Call registerCoreTypes() first; safe to call more than once.
void registerPhysicsTypes();

}  // namespace ragbox
