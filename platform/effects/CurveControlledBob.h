#pragma once
// Head bob: sways the camera sideways and up and down as the body walks, at a rate set by
// the walking speed. A plain value the movement controller owns.
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/effects/StructFields.h"
#include "platform/math/Curve.h"

namespace ragbox {

/// One bob cycle is one pass over the curve's keys, travelled at speed / interval cycles per
/// second; the vertical bob runs VerticaltoHorizontalRatio times as fast as the sideways one
/// (2: the head dips at every step of a two-step cycle).
class CurveControlledBob {
public:
    /// Sideways sway at a curve value of 1, in scene units.
    float HorizontalBobRange = 0.33f;
    /// Up and down sway at a curve value of 1.
    float VerticalBobRange = 0.33f;
    /// The sway over one cycle; by default a sine wave over [0, 2].
    Curve Bobcurve = defaultCurve();
    /// Vertical cycles per sideways cycle.
    float VerticaltoHorizontalRatio = 1;

    /// Binds the bob to `camera` and records its local position as the resting one;
    /// `bobBaseInterval` is the distance of travel per cycle.
    void Setup(Transform& camera, float bobBaseInterval);
    /// Advances the cycle by `speed` × this tick's duration / interval and returns the
    /// resting local position plus the sway; the caller writes it to the camera.
    Vector3 DoHeadBob(float speed);

    /// The local position recorded by Setup.
    Vector3 restingPosition() const { return origin_; }

    static void describe(StructFields<CurveControlledBob>& s);
    /// A sine wave of period 2 through (0, 0), (0.5, 1), (1, 0), (1.5, -1), (2, 0).
    static Curve defaultCurve();

private:
    float sway(float phase) const;

    Ref<Transform> camera_;
    Vector3 origin_{0, 0, 0};
    float interval_ = 1;
    float phase_ = 0;  // sideways cycles played, kept in [0, 1)
};

template <>
struct FieldCodec<CurveControlledBob> : StructCodec<CurveControlledBob> {};

}  // namespace ragbox
