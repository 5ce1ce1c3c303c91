#pragma once
// The library's headless world with the forces library registered and free-floating bodies to
// push: a test can predict the velocity a force leaves after one step.
#include <string>

#include "game/library/forces/ForcesLibraryTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/game/library/LibraryWorld.h"

namespace ragbox::test {

/// One engine with the modules the game runs with; tables of cases make one per case.
class ForcesWorld : public LibraryWorld {
public:
    ForcesWorld() : LibraryWorld(11) { registerForcesLibraryTypes(); }

    /// A sphere of radius 0.25 with a rigid body of `mass`, gravity off, at `position`.
    GameObject& body(const std::string& name, const Vector3& position, float mass = 1) {
        GameObject& made = object(name, position);
        made.addComponent<SphereCollider>()->setRadius(0.25f);
        Rigidbody* rb = made.addComponent<Rigidbody>();
        rb->setMass(mass);
        rb->setUseGravity(false);
        return made;
    }
    static Rigidbody& rb(GameObject& object) { return *object.getComponent<Rigidbody>(); }
};

class ForcesFixture : public ::testing::Test, public ForcesWorld {};

}  // namespace ragbox::test
