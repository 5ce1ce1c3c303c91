/*
 * Gives the physics tests a world to build in and a record to check. A test creates objects
 * through the builders, attaches a probe, advances time with steps() and reads the probe's lists
 * or the objects' bodies and transforms. GoogleTest constructs a fresh fixture for each test, so
 * the constructor's setup runs anew every time. A probe has to be attached before the steps whose
 * callbacks it should record.
 */
#pragma once
// A headless engine with the physics module, a fixed 0.02 s step (one physics step per
// frame), builders for common bodies and a probe that records every physics callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/HeadlessGame.h"

namespace ragbox::test {

/// Counts and keeps what the physics tells its object, stamped with the physics tick.
class PhysicsProbe : public Behaviour {
public:
    int ticks = 0;
    std::vector<Collision> began, ended;
    // Trigger events are stored as the value of ticks at their arrival; enteredAt and
    // triggerOthers grow together, so equal indexes belong to one event.
    std::vector<int> enteredAt, stayAt, exitedAt;
    std::vector<std::string> triggerOthers;

    void onPhysicsTick() override { ++ticks; }
    void onContactBegan(const Collision& c) override { began.push_back(c); }
    void onContactEnded(const Collision& c) override { ended.push_back(c); }
    void onTriggerEntered(Collider& other) override {
        enteredAt.push_back(ticks);
        // The name is kept as a string of its own, so it can be read after the other object is
        // gone.
        triggerOthers.push_back(other.gameObject().name());
    }
    void onTriggerStay(Collider&) override { stayAt.push_back(ticks); }
    void onTriggerExited(Collider&) override { exitedAt.push_back(ticks); }
};

class PhysicsTest : public ::testing::Test, public HeadlessGame {
protected:
    static constexpr float kStep = 0.02f;
    static constexpr float kGravity = 9.81f;

    // The engine comes from the HeadlessGame base, which is constructed before the world member,
    // so install() gets a finished engine.
    PhysicsTest() : HeadlessGame(quietOptions(1), kStep), world(PhysicsWorld::install(engine)) {
        registerType<PhysicsProbe, Behaviour>("TestPhysicsProbe");
        // Frame length and fixed step are the same 0.02 s; if they differed, a frame could run no
        // physics step or several, and sums such as steps(50) = 1 s would no longer hold.
        engine.time().setFixedDeltaTime(kStep);
    }

    /// Runs `n` frames of one physics step each.
    void steps(int n = 1) { frames(n); }

    GameObject& object(const std::string& name, const Vector3& position) {
        GameObject& o = engine.scene().createObject(name);
        o.transform().setPosition(position);
        return o;
    }
    /// A static box whose top face is at y = 0.
    GameObject& floor(float size = 40) {
        GameObject& o = object("Floor", Vector3(0, -0.5f, 0));
        o.addComponent<BoxCollider>()->setSize(Vector3(size, 1, size));
        return o;
    }
    GameObject& staticBox(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject& o = object(name, position);
        o.addComponent<BoxCollider>()->setSize(size);
        return o;
    }
    /// A simulated box with its collider on the same object.
    GameObject& dynamicBox(const std::string& name, const Vector3& position,
                           const Vector3& size = Vector3(1), float mass = 1) {
        GameObject& o = object(name, position);
        o.addComponent<Rigidbody>()->setMass(mass);
        o.addComponent<BoxCollider>()->setSize(size);
        return o;
    }
    GameObject& dynamicSphere(const std::string& name, const Vector3& position,
                              float radius = 0.5f) {
        GameObject& o = object(name, position);
        o.addComponent<Rigidbody>();
        o.addComponent<SphereCollider>()->setRadius(radius);
        return o;
    }
    // The object must carry the Rigidbody itself, because the pointer is dereferenced without a
    // check.
    static Rigidbody& body(GameObject& o) { return *o.getComponent<Rigidbody>(); }
    // Returns the probe already on the object or adds one, so repeated calls read the same record.
    static PhysicsProbe& probe(GameObject& o) {
        PhysicsProbe* p = o.getComponent<PhysicsProbe>();
        return p ? *p : *o.addComponent<PhysicsProbe>();
    }
    // Goes through the whole log, so earlier errors of the same test count as well; a line counts
    // once however often the fragment occurs in it.
    int errorsMentioning(const std::string& fragment) {
        int n = 0;
        for (const auto& line : engine.log().lines()) {
            if (line.level == Log::Level::Error && line.text.find(fragment) != std::string::npos)
                ++n;
        }
        return n;
    }
    int warningsMentioning(const std::string& fragment) {
        int n = 0;
        for (const auto& line : engine.log().lines()) {
            if (line.level == Log::Level::Warning && line.text.find(fragment) != std::string::npos)
                ++n;
        }
        return n;
    }

    PhysicsWorld& world;
};

}  // namespace ragbox::test
