/*
 * Runs a held-fire gun from the frame tick: holding time sets the spread, the shared ray does the
 * shot, and readyToFire gates the next one. Only a strike clears that flag and schedules
 * SetReadyToFire to set it again.
 */
#include "game/library/interaction/RaycastGun.h"

#include "game/library/interaction/HitscanRay.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

namespace ragbox {

void RaycastGun::onFrame() {
    if (!input().getButton(buttonName)) {
        fireTime = 0;
        return;
    }
    // Counted before the readiness check, so the spread keeps growing during the delay between
    // hits.
    fireTime += time().deltaTime();
    if (!readyToFire) return;
    if (!HitscanRay::fire(*this, HitscanRay::scatter(*this, spreadNow()), layerMask, damage))
        return;
    readyToFire = false;
    invoke("SetReadyToFire", fireDelay);
}

float RaycastGun::spreadNow() {
    float progress = timeTillMaxSpreadAngle > 0 ? fireTime / timeTillMaxSpreadAngle : 1.0f;
    // Held for 0.5 s of 1 s, progress is 0.5; if the curve gives 0.4 there, the limit is 0.4 * 15
    // = 6 degrees and the shot draws an angle from 0 to 6.
    return random().range(0.0f, bulletSpreadCurve.evaluate(progress) * maxBulletSpreadAngle);
}

void RaycastGun::SetReadyToFire() {
    readyToFire = true;
}

void RaycastGun::describe(TypeBuilder<RaycastGun>& t) {
    t.field("fireDelay", &RaycastGun::fireDelay)
        .field("damage", &RaycastGun::damage)
        .field("buttonName", &RaycastGun::buttonName)
        .field("maxBulletSpreadAngle", &RaycastGun::maxBulletSpreadAngle)
        .field("timeTillMaxSpreadAngle", &RaycastGun::timeTillMaxSpreadAngle)
        .field("bulletSpreadCurve", &RaycastGun::bulletSpreadCurve)
        .field("layerMask", &RaycastGun::layerMask)
        .field("readyToFire", &RaycastGun::readyToFire)
        .field("fireTime", &RaycastGun::fireTime)
        .op("SetReadyToFire", &RaycastGun::SetReadyToFire);
}

}  // namespace ragbox
