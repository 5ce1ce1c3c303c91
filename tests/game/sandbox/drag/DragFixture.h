#pragma once
// The body tests' headless engine with a MouseForce on the view camera ("MainCamera" at
// (0, 1.6, 50) looking along +z, 1280 × 720 pixels) and pointer input through a queued
// source; helpers place a loose crate, a static wall and a crate-shaped child of a body.
#include <memory>

#include "../../bodies/BodyFixture.h"
#include "game/control/MouseForce.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/QueuedInputSource.h"

namespace ragbox::test {

class DragFixture : public BodyFixture {
protected:
    DragFixture() {
        queue = &engine.input().addSource(std::make_unique<QueuedInputSource>()).pending();
        drag = camera->gameObject().addComponent<MouseForce>();
    }

    /// A loose 0.5-unit crate with gravity, `ahead` units in front of the camera.
    Rigidbody& crate(float ahead = 5, const Vector3& offset = Vector3(0)) {
        GameObject& object = scene().createObject("Crate");
        object.transform().setPosition(view() + Vector3(0, 0, ahead) + offset);
        object.addComponent<BoxCollider>()->setSize(Vector3(0.5f));
        return *object.addComponent<Rigidbody>();
    }
    Vector3 view() { return camera->transform().position(); }
    Vector2 screenOf(const Vector3& world) {
        Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    void moveTo(Vector2 pixel) { queue->pointerMovedTo(pixel); }
    void press() { queue->mouseButtonDown(0); }
    void release() { queue->mouseButtonUp(0); }
    /// Presses over `pixel` and runs the frame of the press.
    void pressAt(Vector2 pixel) {
        moveTo(pixel);
        press();
        frames(1);
    }

    InputFrame* queue = nullptr;
    MouseForce* drag = nullptr;
};

}  // namespace ragbox::test
