#pragma once
// Carries objects marked Pickupable in front of the camera; the key E picks up and drops.
// With nothing carried, a press of E casts a ray from `mainCamera` through the screen centre
// (default raycast layers, unlimited) and picks up the hit collider's object when it carries
// a Pickupable, switching its rigid body's gravity off. While carrying, every frame eases the
// object towards `distance` in front of the camera (fraction dt x `smooth`, so 0 hovers in
// place) and holds it upright; a press of E drops it with gravity back on. The press that
// picks an object up never drops it in the same frame.
//
// Choices of our own, so the carrier can never get stuck holding: a Pickupable without a
// rigid body is not picked up (the engine logs the missing body and the next press tries
// again); an object whose body is removed while carried is still dropped; a carried object
// that is destroyed empties the hands, so the next press picks up again.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Camera;
class GameObject;

class PickupObject : public Behaviour {
public:
    /// The camera the pick-up ray leaves from and the carried object floats before; required.
    Ref<Camera> mainCamera;
    /// Whether something is carried.
    bool carrying = false;
    /// The object carried, or empty.
    Ref<GameObject> carriedObject;
    /// How far in front of the camera a carried object floats.
    float distance = 0;
    /// How fast it eases there: the fraction of the way covered per second.
    float smooth = 0;

    void onFrame() override;
    /// Turns the carried object by (5, 10, 15) degrees about its own axes.
    void rotateObject();
    static void describe(TypeBuilder<PickupObject>& t);

private:
    void pickup();
    void carry(GameObject& carried);
    void drop(GameObject& carried);
};

}  // namespace ragbox
