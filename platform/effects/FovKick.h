#pragma once
// Field-of-view kick: widens a camera's view while running and narrows it back afterwards,
// along a curve. A plain value the movement controller owns; it starts the routines.
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/effects/StructFields.h"
#include "platform/math/Curve.h"

namespace ragbox {

class Camera;

/// The kick keeps its progress between 0 (resting) and 1 (fully widened), so a narrow
/// started half way through a widen goes back from where the view is, without a jump.
class FovKick {
public:
    /// Degrees added to the resting field of view at full kick.
    float FOVIncrease = 3;
    /// Seconds (game time) from resting to full kick.
    float TimeToIncrease = 1;
    /// Seconds from full kick back to resting.
    float TimeToDecrease = 1;
    /// Share of FOVIncrease applied over the progress from 0 to 1.
    Curve IncreaseCurve = Curve::easeInOut(0, 0, 1, 1);

    /// Binds the kick to `camera` (null: the routines end at once) and records its field of
    /// view as the resting value.
    void Setup(Camera* camera);
    /// Widens towards the resting value plus FOVIncrease over TimeToIncrease.
    Routine FOVKickUp();
    /// Narrows to exactly the resting value over TimeToDecrease.
    Routine FOVKickDown();

    /// The field of view recorded by Setup.
    float restingFieldOfView() const { return resting_; }
    /// 0 at rest, 1 fully widened.
    float progress() const { return progress_; }

    static void describe(StructFields<FovKick>& s);

private:
    Routine kickTowards(float target, float seconds);
    void apply(Camera& camera) const;

    Ref<Camera> camera_;
    float resting_ = 60;
    float progress_ = 0;
};

template <>
struct FieldCodec<FovKick> : StructCodec<FovKick> {};

}  // namespace ragbox
