/*
 * Moves the holder with the followed object every frame and turns it part of the way towards that
 * object's rotation. Shoot() only adds a jolt to the current rotation, which the following frames
 * then wear off.
 */
#include "game/weapons/FlashlightFollow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"

namespace ragbox {

void FlashlightFollow::onStart() {
    // Overwrites any offset set in the scene with the distance between the two objects as they
    // were placed.
    v3Offset = transform().position() - require(goFollow, "goFollow").transform().position();
}

void FlashlightFollow::onFrame() {
    Transform& followed = require(goFollow, "goFollow").transform();
    transform().setPosition(followed.position() + v3Offset);
    // At speed 3 and a frame of 0.02 s the holder covers 0.06 of the remaining turn, so it slows
    // as it closes in.
    transform().setRotation(
        rotation::slerp(transform().rotation(), followed.rotation(), speed * time().deltaTime()));
}

void FlashlightFollow::Shoot() {
    if (!Aiming) {
        float a = random().range(-1.0f, 1.0f);
        float b = random().range(-1.0f, 1.0f);
        // Sets the position instead of adding to it, so jitters don't pile up: Magnitude 0.1 gives
        // x within 0.05 and z within 0.1 of zero.
        require(gunCam, "gunCam").setLocalPosition(Vector3(a * Magnitude * 0.5f, 0, b * Magnitude));
    }
    // A negative turn about x lifts the muzzle.
    transform().rotate(axis::right, -1);
}

void FlashlightFollow::ChangeCam(GameObject* cam) {
    // v3Offset is kept, so the next frame places the holder at the old offset from the new object.
    goFollow = cam;
}

void FlashlightFollow::describe(TypeBuilder<FlashlightFollow>& t) {
    t.field("Magnitude", &FlashlightFollow::Magnitude)
        .field("v3Offset", &FlashlightFollow::v3Offset)
        .field("goFollow", &FlashlightFollow::goFollow)
        .field("speed", &FlashlightFollow::speed)
        .field("Aiming", &FlashlightFollow::Aiming)
        .field("gunCam", &FlashlightFollow::gunCam)
        .op("Shoot", &FlashlightFollow::Shoot)
        .op("ChangeCam", &FlashlightFollow::ChangeCam);
}

}  // namespace ragbox
