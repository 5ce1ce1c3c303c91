#pragma once
// The body tests' headless engine with helpers for the explosives: a bomb wired to the
// project's explosion template, an explosion placed in code with a chosen multiplier and
// damage, and loose body-part objects of a human that the blast can hurt.
#include <string>
#include <vector>

#include "../../bodies/BodyFixture.h"
#include "game/weapons/Bomb.h"
#include "game/weapons/ExplosionPhysicsForce.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSizeMultiplier.h"

namespace ragbox::test {

class ExplosivesFixture : public BodyFixture {
protected:
    Bomb& bomb(const Vector3& position) {
        GameObject& object = scene().createObject("Bomb");
        object.transform().setPosition(position);
        auto* b = object.addComponent<Bomb>();
        b->explosionGO = engine.templates().get("explosion");
        return *b;
    }
    /// An explosion without effects; it acts one frame after its start step.
    ExplosionPhysicsForce& explosion(const Vector3& position, float multiplier, float damage) {
        GameObject& object = scene().createObject("Blast");
        object.transform().setPosition(position);
        object.addComponent<ParticleSizeMultiplier>()->multiplier = multiplier;
        auto* force = object.addComponent<ExplosionPhysicsForce>();
        force->Damage = damage;
        return *force;
    }
    /// A body part of `owner` standing alone, with `colliders` box colliders of its own
    /// (side by side along x), and optionally one more collider on a child without a part.
    DamageSystem& part(Human& owner, const Vector3& position, int colliders = 1,
                       bool childCollider = false) {
        GameObject& object = scene().createObject("Part");
        object.transform().setPosition(position);
        for (int i = 0; i < colliders; ++i) {
            auto* box = object.addComponent<BoxCollider>();
            box->setSize(Vector3(0.1f));
            box->setCenter(Vector3(0.15f * static_cast<float>(i - (colliders - 1) / 2), 0, 0));
        }
        if (childCollider) {
            GameObject& child = scene().createObject("Pad", &object.transform());
            child.addComponent<BoxCollider>()->setSize(Vector3(0.1f));
        }
        auto* damage = object.addComponent<DamageSystem>();
        damage->character = owner.character;
        damage->damageOnCollision = false;
        return *damage;
    }
    /// A loose body without gravity, `colliders` boxes placed symmetrically about its centre.
    Rigidbody& looseBody(const Vector3& position, int colliders) {
        GameObject& object = scene().createObject("Loose");
        object.transform().setPosition(position);
        for (int i = 0; i < colliders; ++i) {
            auto* box = object.addComponent<BoxCollider>();
            box->setSize(Vector3(0.2f));
            box->setCenter(Vector3(0, 0.3f * static_cast<float>(i - (colliders - 1) / 2), 0));
        }
        auto* body = object.addComponent<Rigidbody>();
        body->setUseGravity(false);
        body->setMass(2);
        return *body;
    }
    /// A human whose parts stay where they are built: no walking, no animation.
    Human stillHuman() {
        Human h = buildHuman();
        h.agent->setEnabled(false);
        h.anim->setEnabled(false);
        return h;
    }
    int booms() { return engine.log().count("BOOM"); }
    std::vector<GameObject*> named(const std::string& name) {
        std::vector<GameObject*> out;
        for (Transform* t : scene().findObjectsOfType<Transform>()) {
            if (t->gameObject().name() == name) out.push_back(&t->gameObject());
        }
        return out;
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

}  // namespace ragbox::test
