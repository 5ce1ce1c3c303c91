#pragma once
// Solves the two launch angles at which a projectile of muzzle speed `velocity` reaches
// `target`, and shows them: each indicator is pitched to one angle and both HUD objects are
// shown while the target is in reach, hidden when it is not.
//
// The angles are the standard angles of reach, tan(angle) = (v² ∓ √D) / (g·x), written as
// atan2(v² ∓ √D, g·x) so that they stay defined straight above or below the launcher. They
// are the angles that actually reach the target at any height: a target straight above gives
// 90° for both, one straight below gives -90° (fire down) and 90° (fire up and let it fall
// back). At the target's maximum range (D = 0) both angles are equal; beyond it there is none.
// The speed is read once, at the start step: later changes of `velocity` have no effect.
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class BallisticTargeting : public Behaviour {
public:
    /// The two launch angles in degrees above the horizontal; low ≤ high.
    struct BallisticInfo {
        float lowAngle = 0;
        float highAngle = 0;
    };

    /// What is aimed at (required).
    Ref<Transform> target;
    /// Pitched to the low and the high angle (required while the target is in reach).
    Ref<Transform> targetIndicator1;
    Ref<Transform> targetIndicator2;
    /// Shown while the target is in reach, hidden otherwise (required).
    Ref<GameObject> targetHUD1;
    Ref<GameObject> targetHUD2;
    /// Muzzle speed in units per second.
    float velocity = 10;
    /// Also turns this object towards the target and pitches the main camera to the high angle.
    bool debugMode = false;
    /// velocity² and velocity⁴, fixed at the start step (internal state).
    float vSquared = 0;
    float vHyperCubed = 0;

    /// Both launch angles, or none when the target is out of reach.
    std::optional<BallisticInfo> CalculateTrajectoryAngles();

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<BallisticTargeting>& t);

private:
    void showAngles(const BallisticInfo& angles);
    void lookAtTarget(const BallisticInfo& angles);
};

}  // namespace ragbox
