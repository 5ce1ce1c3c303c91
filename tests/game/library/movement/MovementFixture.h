#pragma once
// The library's headless world with the movement library registered, a main camera and
// builders for bodies and trigger volumes, so a test can predict every step a mover takes.
#include <string>

#include "game/library/movement/MovementLibraryTypes.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "tests/game/library/LibraryWorld.h"

namespace ragbox::test {

class MovementWorld : public LibraryWorld {
public:
    MovementWorld() : LibraryWorld(5) { registerMovementLibraryTypes(); }

    /// A frame in which `key` goes down, then one in which it is released.
    void tap(KeyCode key) {
        queue->keyDown(key);
        steps();
        queue->keyUp(key);
    }
    /// A frame in which pointer button 0 goes down at `pixel`, then its release is queued.
    void clickAt(Vector2 pixel) {
        queue->pointerMovedTo(pixel);
        queue->mouseButtonDown(0);
        steps();
        queue->mouseButtonUp(0);
    }

    /// The main camera at `position` looking along `forward`.
    Camera& mainCamera(const Vector3& position, const Vector3& forward = axis::forward) {
        GameObject& made = object("Main Camera", position);
        made.setTag("MainCamera");
        made.transform().setForward(forward);
        return *made.addComponent<Camera>();
    }

    /// A sphere of radius 0.25 with a rigid body of mass 1 at `position`.
    GameObject& body(const std::string& name, const Vector3& position, bool gravity = false) {
        GameObject& made = object(name, position);
        made.addComponent<SphereCollider>()->setRadius(0.25f);
        made.addComponent<Rigidbody>()->setUseGravity(gravity);
        return made;
    }
    static Rigidbody& rb(GameObject& object) { return *object.getComponent<Rigidbody>(); }

    /// A static trigger box of `size` centred at `position`, carrying a `T`.
    template <class T>
    T& volume(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject& made = wall(name, position, size);
        made.getComponent<BoxCollider>()->setIsTrigger(true);
        return *made.addComponent<T>();
    }
};

class MovementFixture : public ::testing::Test, public MovementWorld {};

}  // namespace ragbox::test
