/*
 * Turns the object to face the aim axes and spawns bullets at that pose, with canShoot and the
 * delayed ResetShot limiting the rate.
 */
#include "game/library/interaction/ShootOnAxisInput.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"

namespace ragbox {

void ShootOnAxisInput::onFrame() {
    Vector3 aim = axis::right * input().getAxis(horizontalAxis) +
                  axis::forward * input().getAxis(verticalAxis);
    // A zero vector gives no direction to look along, so resting axes keep the last facing and
    // fire nothing.
    if (aim == Vector3(0)) return;
    // Done before the canShoot check, so the object follows the aim between shots and a bullet
    // takes the new rotation.
    transform().setRotation(rotation::lookRotation(aim, axis::up));
    if (!canShoot) return;
    spawn(require(bullet, "bullet"), transform().position(), transform().rotation());
    canShoot = false;
    invoke("ResetShot", shootDelay);
}

void ShootOnAxisInput::ResetShot() {
    canShoot = true;
}

void ShootOnAxisInput::describe(TypeBuilder<ShootOnAxisInput>& t) {
    t.field("bullet", &ShootOnAxisInput::bullet)
        .field("horizontalAxis", &ShootOnAxisInput::horizontalAxis)
        .field("verticalAxis", &ShootOnAxisInput::verticalAxis)
        .field("shootDelay", &ShootOnAxisInput::shootDelay)
        .field("canShoot", &ShootOnAxisInput::canShoot)
        .op("ResetShot", &ShootOnAxisInput::ResetShot);
}

}  // namespace ragbox
