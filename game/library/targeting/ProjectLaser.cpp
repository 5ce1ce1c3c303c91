/*
 * Casts a ray each frame and keeps one marker at the struck point, reusing the copy held in
 * laserInstance and spawning only when that is empty.
 */
#include "game/library/targeting/ProjectLaser.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Physics.h"

namespace ragbox {

void ProjectLaser::onFrame() {
    RaycastHit hit;
    if (Physics::raycast(engine(), transform().position(), transform().forward(), hit)) {
        placeDot(hit.point + hit.normal * offset);
    } else if (GameObject* dot = laserInstance.get()) {
        // Before the first hit there is no copy, so a miss does nothing.
        dot->setActive(false);
    }
}

void ProjectLaser::placeDot(const Vector3& position) {
    if (GameObject* dot = laserInstance.get()) {
        dot->setActive(true);
        dot->transform().setPosition(position);
        return;
    }
    // Storing the copy sends later hits into the branch above instead of spawning again.
    laserInstance = spawn(require(laser, "laser"), position, kIdentityRotation);
}

void ProjectLaser::describe(TypeBuilder<ProjectLaser>& t) {
    t.field("laser", &ProjectLaser::laser)
        .field("offset", &ProjectLaser::offset)
        .field("laserInstance", &ProjectLaser::laserInstance);
}

}  // namespace ragbox
