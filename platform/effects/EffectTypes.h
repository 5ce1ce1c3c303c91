#pragma once

namespace ragbox {

/// Registers the camera effect components (AbstractTargetFollower, PivotBasedCameraRig).
/// Call registerCoreTypes() first; safe to call more than once.
void registerEffectTypes();

}  // namespace ragbox
