/*
 * While time runs, a ragdolled owner that is not dead gives this object a small random turn each
 * frame, sized by the owner's pain. Each turn is multiplied onto the current local rotation, so
 * the twitches add up and nothing here returns the limb to a rest pose.
 */
#include "game/bodies/painShake.h"

#include "game/bodies/Character.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"

namespace ragbox {

namespace {

constexpr float kLargeTwitch = 50;   // draws at or beyond this...
constexpr float kCappedTwitch = 45;  // ...are replaced by this
constexpr float kTwitchScale = 200;  // draw units per degree

}  // namespace

void painShake::onFrame() {
    if (time().timeScale() == 0) return;
    const Character& owner = require(character, "character");
    if (!owner.ragdoll || owner.dead) return;
    float degrees = drawTwitch(owner.pain) / kTwitchScale;
    Quaternion twitch = rotation::angleAxis(degrees, axis::forward);
    transform().setLocalRotation(transform().localRotation() * twitch);
}

float painShake::drawTwitch(float pain) {
    if (plus) {
        float r = random().range(0.0f, -pain);
        // A draw of -60 becomes -45, or -0.225 degrees, while -48 passes unchanged as -0.24.
        return r <= -kLargeTwitch ? -kCappedTwitch : r;
    }
    float r = random().range(0.0f, pain);
    return r >= kLargeTwitch ? kCappedTwitch : r;
}

void painShake::describe(TypeBuilder<painShake>& t) {
    t.field("character", &painShake::character).field("plus", &painShake::plus);
}

}  // namespace ragbox
