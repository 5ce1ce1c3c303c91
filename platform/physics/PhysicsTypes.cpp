/*
 * Registers the component types of the physics module with the engine's type system, giving for
 * each its C++ class, its base class and its registered name.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/LayerCollision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RopeJoint.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WeldJoint.h"

namespace ragbox {

// Calls registerCoreTypes() itself, because Component, the base named for Rigidbody, Collider,
// Joint and LayerCollision, is not among the types registered below.
void registerPhysicsTypes() {
    registerCoreTypes();
    registerType<Rigidbody, Component>("Rigidbody");
    registerType<Collider, Component>("Collider");
    // Bases come before the types that name them: Collider precedes its six kinds,
    // CharacterController included, and Joint precedes its four. Put a new type below its base.
    registerType<BoxCollider, Collider>("BoxCollider");
    registerType<SphereCollider, Collider>("SphereCollider");
    registerType<CapsuleCollider, Collider>("CapsuleCollider");
    registerType<MeshCollider, Collider>("MeshCollider");
    registerType<PlaneCollider, Collider>("PlaneCollider");
    registerType<CharacterController, Collider>("CharacterController");
    registerType<Joint, Component>("Joint");
    registerType<CharacterJoint, Joint>("CharacterJoint");
    registerType<HingeJoint, Joint>("HingeJoint");
    registerType<WeldJoint, Joint>("WeldJoint");
    registerType<RopeJoint, Joint>("RopeJoint");
    registerType<LayerCollision, Component>("LayerCollision");
}

}  // namespace ragbox
