#pragma once
// A headless engine with every module, a floor, and the player's movement controller built in
// code: a capsule, the controller, its audio source, a view camera tagged "MainCamera" and an
// inactive body whose Character only lends its pain. Frames last one physics step (0.02 s),
// so every frame runs exactly one physics tick. Input goes through the engine's real input
// facade from scripted sources (docs/input-script.md).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/bodies/Character.h"
#include "game/control/FirstPersonController.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "tests/support/HeadlessGame.h"

namespace ragbox::test {

class ControlFixture : public ::testing::Test, public HeadlessGame {
protected:
    static constexpr float kTick = 0.02f;

    ControlFixture() : HeadlessGame(quietOptions(11), kTick) {
        registerGameTypes();
        AppOptions options;
        options.headless = true;
        installEngineModules(engine, options);
        if (!PhysicsWorld::find(engine)) PhysicsWorld::install(engine);
    }

    /// Plays script `lines` (without their "@frame" column) `fromNow` frames after the
    /// current one, all in that frame.
    void input(const std::string& lines, int fromNow = 0) {
        std::string text;
        int frame = engine.time().frameCount() + 1 + fromNow;
        size_t start = 0;
        while (start < lines.size()) {
            size_t end = lines.find('\n', start);
            if (end == std::string::npos) end = lines.size();
            text += "@" + std::to_string(frame) + " " + lines.substr(start, end - start) + "\n";
            start = end + 1;
        }
        auto loaded = ScriptedInputSource::fromString(text, "test.input", engine.log());
        ASSERT_TRUE(loaded.source) << loaded.error;
        engine.input().addSource(std::move(loaded.source));
    }

    static AudioClip clip(const std::string& name) {
        return AudioClip::create(name, 1, 8000, std::vector<float>(800, 0.0f));
    }
    static std::vector<AudioClip> clips(const std::string& stem, int n) {
        std::vector<AudioClip> out;
        for (int i = 0; i < n; ++i) out.push_back(clip(stem + std::to_string(i)));
        return out;
    }

    GameObject& buildFloor() {
        GameObject& floor = scene().createObject("Floor");
        floor.transform().setPosition(Vector3(0, -0.5f, 0));
        auto* box = floor.addComponent<BoxCollider>();
        box->setSize(Vector3(60, 1, 60));
        box->walkable = true;
        return floor;
    }

    /// The controller standing on the floor at `position` (its capsule's centre), looking
    /// along +z; its start step runs at the next frame.
    FirstPersonController& buildPlayer(Vector3 position = Vector3(0, 0.95f, 0)) {
        player = &scene().createObject("FPSController");
        player->setTag("Player");
        player->transform().setPosition(position);
        capsule = player->addComponent<CharacterController>();
        capsule->setRadius(0.35f);
        capsule->setHeight(1.8f);
        fps = player->addComponent<FirstPersonController>();
        source = player->addComponent<AudioSource>();
        source->playOnAwake = false;
        GameObject& view = scene().createObject("MainCamera", &player->transform());
        view.setTag("MainCamera");
        view.transform().setLocalPosition(Vector3(0, 0.7f, 0));
        camera = view.addComponent<Camera>();
        GameObject& bodyObject = scene().createObject("Body", &player->transform());
        body = bodyObject.addComponent<Character>();
        bodyObject.setActive(false);  // only its pain is read
        wire();
        return *fps;
    }

    /// Stands the fresh controller on the floor: a few frames with no input.
    void settle() { frames(5); }

    /// A loose box of `size` and `mass` resting on the floor at `position` (its centre).
    Rigidbody& buildBox(Vector3 position, float size, float mass) {
        GameObject& box = scene().createObject("Box");
        box.transform().setPosition(position);
        box.addComponent<BoxCollider>()->setSize(Vector3(size));
        auto* rigid = box.addComponent<Rigidbody>();
        rigid->setMass(mass);
        return *rigid;
    }

    GameObject* player = nullptr;
    CharacterController* capsule = nullptr;
    FirstPersonController* fps = nullptr;
    AudioSource* source = nullptr;
    Camera* camera = nullptr;
    Character* body = nullptr;

private:
    void wire() {
        fps->m_WalkSpeed = 4;
        fps->m_RunSpeed = 8;
        fps->m_RunstepLenghten = 0.7f;
        fps->m_JumpSpeed = 5;
        fps->m_StickToGroundForce = 10;
        fps->m_GravityMultiplier = 2;
        fps->m_StepInterval = 2;
        fps->m_UseHeadBob = true;
        fps->m_UseFovKick = true;
        fps->m_GrassStepSounds = clips("grass", 3);
        fps->m_ConcreteStepSounds = clips("concrete", 3);
        fps->m_JumpSound = clip("jump");
        fps->m_LandSound = clip("land");
        fps->Char = body;
        fps->Stamina = 100;
    }
};

}  // namespace ragbox::test
