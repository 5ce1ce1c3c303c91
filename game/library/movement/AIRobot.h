#pragma once
// A wandering robot: it drives forward at `speed` while its turn rate drifts smoothly within
// +-`rotationSpeed` (2D Perlin noise along its own clock `t`, at a row of the noise picked at
// random at start, so robots started together wander apart). Bumping into something mirrors
// its forward axis off the contact's surface in the horizontal plane and stops its rigid
// body, so it drives away from walls instead of being pushed around by the solver.
//
// The contact normal keeps its length after its vertical part is removed, as the bounce
// rule asks, so slanted surfaces give a softer turn. Two guards of our own: a contact that
// reports no points leaves the heading alone, and a mirrored forward of (nearly) zero length
// (a surface leaning at 45 degrees met head-on) keeps the old heading instead of snapping
// the robot to the world's forward axis. The robot needs a rigid body and a collider to
// receive contacts; without the body the contact steps stop where they would change it.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AIRobot : public Behaviour {
public:
    /// Units per second along the own forward axis.
    float speed = 5;
    /// The largest turn rate the noise reaches, in degrees per second.
    float rotationSpeed = 60;
    /// The noise row this robot walks along; drawn in [-1000, 1000] at start.
    float perlinOffset = 0;
    /// Seconds of game time this robot has wandered: the noise's other coordinate.
    float t = 0;

    void onStart() override;
    void onFrame() override;
    void onContactBegan(const Collision& collision) override;
    void onContactEnded(const Collision& collision) override;
    static void describe(TypeBuilder<AIRobot>& t);

private:
    void bounceOff(const Vector3& normal);
    void stopBody();
};

}  // namespace ragbox
