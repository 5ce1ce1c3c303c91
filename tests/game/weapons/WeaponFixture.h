#pragma once
// The body tests' headless engine (every module, humans built in code) plus a player rig: the
// player's object "FPSController" at the origin with its movement controller, the view camera
// "MainCamera" at (0, 1.6, 0) looking along +z, and the weapon holder (FlashlightFollow and its
// weapon camera) following it. Helpers add a firearm under the holder with the project's effect
// templates and put walls and loose boxes in front of the camera. Input goes through a queued
// source; the whole-scene tests use the scripted source instead.
#include <memory>
#include <string>
#include <vector>

#include "../bodies/BodyFixture.h"
#include "game/weapons/FlashlightFollow.h"
#include "game/weapons/gun.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/QueuedInputSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace ragbox::test {

class WeaponFixture : public BodyFixture {
protected:
    WeaponFixture() {
        queue = &engine.input().addSource(std::make_unique<QueuedInputSource>()).pending();
        buildRig();
    }

    float now() { return engine.time().time(); }
    void pressKey(KeyCode key) {
        queue->keyDown(key);
        frames(1);
        queue->keyUp(key);
        frames(1);
    }
    void holdFire() { queue->buttonDown("Fire1"); }
    void releaseFire() { queue->buttonUp("Fire1"); }
    /// One press of "Fire1": down in the next frame, up in the one after.
    void tapFire() {
        holdFire();
        frames(1);
        releaseFire();
        frames(1);
    }
    GameObject& effect(const std::string& name) { return engine.templates().get("weapon_" + name); }

    /// A firearm under the holder with its display, animator, audio source and effects.
    gun& addGun(int clipLeft = 10, int totalClips = 2) {
        GameObject& model = scene().createObject("Gun", &holder->transform());
        auto* g = model.addComponent<gun>();
        g->anim = model.addComponent<Animator>();
        g->anim->setController("firearm");
        g->gunAS = silentSource(model);
        g->ammoText = scene().createObject("AmmoText").addComponent<Text>();
        g->character = controller;
        g->fpsCam = camera;
        g->parent = follow;
        g->flash = effect("muzzle_flash").getComponent<ParticleSystem>();
        g->flashPos = scene().createObject("Muzzle", &model.transform()).transform();
        g->impactEffect = effect("impact_sparks");
        g->bloodEffect = effect("blood_spray");
        g->bloodHole = effect("blood_hole");
        g->shootSound = clip("shot", 0.3f);
        g->reloadSound = clip("reload", 0.3f);
        g->noAmmo = clip("click", 0.1f);
        g->clipLeft = clipLeft;
        g->totalClips = totalClips;
        g->mask = LayerMask{-1};
        return *g;
    }

    /// A static wall (no rigid body) across the view at distance `z`.
    GameObject& wall(float z, const std::string& name = "Wall") {
        GameObject& w = scene().createObject(name);
        w.transform().setPosition(Vector3(0, 1.6f, z));
        w.addComponent<BoxCollider>()->setSize(Vector3(20, 20, 0.2f));
        return w;
    }
    /// A loose box in the middle of the view at distance `z`, without gravity.
    Rigidbody& box(float z, bool kinematic = false, const std::string& name = "Box") {
        GameObject& b = scene().createObject(name);
        b.transform().setPosition(Vector3(0, 1.6f, z));
        b.addComponent<BoxCollider>()->setSize(Vector3(4, 4, 0.5f));
        auto* body = b.addComponent<Rigidbody>();
        body->setUseGravity(false);
        body->setIsKinematic(kinematic);
        return *body;
    }
    /// A human standing still at `position`: no walking or animation moves its parts, so
    /// rays aimed at them hit where the test expects.
    Human stillHuman(const Vector3& position) {
        Human h = buildHuman({.position = position});
        h.agent->setEnabled(false);
        h.anim->setEnabled(false);
        return h;
    }
    std::vector<GameObject*> named(const std::string& name) {
        std::vector<GameObject*> out;
        for (Transform* t : scene().findObjectsOfType<Transform>()) {
            if (t->gameObject().name() == name) out.push_back(&t->gameObject());
        }
        return out;
    }

    static AudioSource* silentSource(GameObject& object) {
        auto* source = object.addComponent<AudioSource>();
        source->playOnAwake = false;
        return source;
    }

    InputFrame* queue = nullptr;
    FirstPersonController* controller = nullptr;
    GameObject* holder = nullptr;
    FlashlightFollow* follow = nullptr;
    Transform* gunCam = nullptr;

private:
    void buildRig() {
        player->setTag("Player");
        player->transform().setPosition(Vector3(0));
        controller = player->addComponent<FirstPersonController>();
        camera->setFieldOfView(60);
        holder = &scene().createObject("WeaponHolder");
        holder->transform().setPosition(Vector3(0, 1.6f, 0));
        follow = holder->addComponent<FlashlightFollow>();
        follow->goFollow = camera->gameObject();
        follow->Magnitude = 0.02f;
        gunCam = &scene().createObject("WeaponCamera", &holder->transform()).transform();
        follow->gunCam = *gunCam;
    }
};

}  // namespace ragbox::test
