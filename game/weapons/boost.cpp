/*
 * Adds a force to a rigid body on every frame once triggered, built from the axes of the
 * thruster's own transform, so turning the thruster turns the push.
 */
#include "game/weapons/boost.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void boost::trigger() {
    Triggered = true;
}

void boost::onFrame() {
    if (!Triggered) return;
    require(rigid, "rigid").addForce(force(), ForceMode::Force);
}

Vector3 boost::force() const {
    const Transform& own = transform();
    Vector3 sum(0);
    if (greenArrow) sum += own.up();
    if (blueArrow) sum += own.forward();
    if (redArrow) sum += own.right();
    // The sum is not normalised: with thrust 2, one axis gives 200 and two give about 283.
    return sum * thrust * 100.0f;
}

void boost::describe(TypeBuilder<boost>& t) {
    t.field("rigid", &boost::rigid)
        .field("thrust", &boost::thrust)
        .field("greenArrow", &boost::greenArrow)
        .field("blueArrow", &boost::blueArrow)
        .field("redArrow", &boost::redArrow)
        .field("Triggered", &boost::Triggered)
        .op("trigger", &boost::trigger);
}

}  // namespace ragbox
