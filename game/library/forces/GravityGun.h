#pragma once
// Grabs a rigid body with a ray and throws it. In every frame tick a held object is placed
// exactly at `holdPosition` (kinematic, its first collider off so it collides with nothing);
// a press of `fireButton` then throws it along the gun's own forward axis. With nothing held a
// press casts a ray of `grabDistance` along the gun's forward axis and grabs what it hits.
// The press that grabs never throws in the same frame. A thrown object starts from rest:
// the motion that the physics layer derived from following `holdPosition` is dropped, so the
// throw goes along the gun's forward axis with exactly the throw's force.
//
// Grabbing something without a rigid body: the hit collider's object must carry a rigid body
// of its own, or the press grabs nothing and the gun stays empty. Static level geometry and
// the child colliders of a compound body are therefore never lifted, and the gun never holds
// an object that it could not throw. A held object that is destroyed empties the gun.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/ForceMode.h"

namespace ragbox {

class GameObject;

class GravityGun : public Behaviour {
public:
    /// Virtual button that grabs and throws.
    std::string fireButton = "Fire1";
    /// Reach of the grab ray in scene units.
    float grabDistance = 10;
    /// Where a held object hangs; required while holding.
    Ref<Transform> holdPosition;
    /// Size of the throw along the gun's forward axis.
    float throwForce = 100;
    /// How the throw acts on the body.
    ForceMode throwForceMode = ForceMode::Force;
    /// Layers the grab ray can hit.
    LayerMask layerMask{-1};
    /// The object being held, or empty (internal state).
    Ref<GameObject> heldObject;

    void onFrame() override;
    static void describe(TypeBuilder<GravityGun>& t);

private:
    void hold(GameObject& held);
    void throwHeld(GameObject& held);
    void tryGrab();
};

}  // namespace ragbox
