#pragma once
// A held-trigger hitscan gun whose spread grows the longer `buttonName` is held: after
// `fireTime` seconds of holding, a shot scatters by up to `bulletSpreadCurve` at
// fireTime / timeTillMaxSpreadAngle, times `maxBulletSpreadAngle` degrees. A shot that strikes
// something sends it "Damage" and waits `fireDelay`; a miss waits for nothing, so the gun
// tries again in the next frame tick. Letting go resets the holding time.
//
// An empty curve means no spread. With `timeTillMaxSpreadAngle` 0 or less the curve is read
// at 1 from the first frame (its top is reached at once) rather than at a division by zero.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Curve.h"

namespace ragbox {

class RaycastGun : public Behaviour {
public:
    /// Seconds between hits.
    float fireDelay = 0.1f;
    /// Damage per hit.
    float damage = 1;
    /// Virtual fire button, held.
    std::string buttonName = "Fire1";
    /// Spread at the top of the curve, in degrees.
    float maxBulletSpreadAngle = 15;
    /// Seconds of holding that span the curve.
    float timeTillMaxSpreadAngle = 1;
    /// Spread factor over the normalised holding time.
    Curve bulletSpreadCurve;
    /// Layers the shots hit.
    LayerMask layerMask{-1};
    /// The delay since the last hit has passed (internal state).
    bool readyToFire = true;
    /// Seconds the button has been held (internal state).
    float fireTime = 0;

    void onFrame() override;
    /// The delayed call after a hit.
    void SetReadyToFire();

    static void describe(TypeBuilder<RaycastGun>& t);

private:
    float spreadNow();
};

}  // namespace ragbox
