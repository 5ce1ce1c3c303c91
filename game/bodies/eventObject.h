#pragma once
// Operations that scene events call on a body piece: detach it from its parent, or switch
// the rigid body on it between simulated and kinematic.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Rigidbody;

class eventObject : public Behaviour {
public:
    /// Makes the object a root, keeping its world pose.
    void DisconnectFromParent();
    /// Makes the rigid body on the object simulated.
    void ActivateRigidbody();
    /// Makes the rigid body on the object kinematic.
    void DeactivateRigidbody();

    static void describe(TypeBuilder<eventObject>& t);

private:
    /// The rigid body on this object, or MissingReference naming it.
    Rigidbody& body() const;
};

}  // namespace ragbox
