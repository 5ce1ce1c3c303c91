#pragma once
// A headless engine with the platform modules installed (physics, navigation, animation,
// audio, ...) and helpers that build a minimal human in code: a root with its Character,
// rigidChild, body animator, navigation agent, voice and feet; a pelvis and a head (each a
// collider, a rigid body and a DamageSystem); the four faces and two mouths on the head; brows
// and lids animators; and its guns. Shared by every test of tests/game/bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/bodies/Character.h"
#include "game/bodies/DamageSystem.h"
#include "game/bodies/Mood.h"
#include "game/bodies/rigidChild.h"
#include "game/control/FirstPersonController.h"
#include "game/weapons/eventGun.h"
#include "platform/animation/AnimationModule.h"
#include "platform/animation/Animator.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "tests/support/HeadlessGame.h"

namespace ragbox::test {

/// How buildHuman() makes its human.
struct HumanOptions {
    std::string name = "Human";
    Vector3 position{0};
    bool fightBack = false;
    /// Hidden guns in `Guns`; a non-fighter still gets its (hidden) chosenGun.
    int guns = 2;
    Mood* group = nullptr;
    /// Voice clips per reaction array and footstep clips.
    int clipsPerArray = 3;
    /// Plays the lids' blink animation, whose events set `Blinking` now and then; off by
    /// default so that face tests see only the causes they set.
    bool blinkingLids = false;
};

/// Handles to the parts of a human built by buildHuman().
struct Human {
    GameObject* root = nullptr;
    Character* character = nullptr;
    rigidChild* rigid = nullptr;
    Animator* anim = nullptr;
    Animator* brows = nullptr;
    Animator* lids = nullptr;
    NavMeshAgent* agent = nullptr;
    AudioSource* voice = nullptr;
    AudioSource* feet = nullptr;
    GameObject* pelvis = nullptr;
    GameObject* head = nullptr;
    DamageSystem* headPart = nullptr;
    DamageSystem* pelvisPart = nullptr;
    GameObject* normalFace = nullptr;
    GameObject* painFace = nullptr;
    GameObject* shiftFace = nullptr;
    GameObject* deadFace = nullptr;
    GameObject* closedMouth = nullptr;
    GameObject* openedMouth = nullptr;
    std::vector<eventGun*> guns;

    Character& c() const { return *character; }
    /// Which of the four faces are active, as "N", "P", "S", "D" letters in that order.
    std::string activeFaces() const {
        std::string out;
        if (normalFace->activeSelf()) out += "N";
        if (painFace->activeSelf()) out += "P";
        if (shiftFace->activeSelf()) out += "S";
        if (deadFace->activeSelf()) out += "D";
        return out;
    }
    /// Whether every rigid body of the body is kinematic (true) or simulated (false).
    bool allKinematic(bool kinematic) const {
        for (Rigidbody* body : root->getComponentsInChildren<Rigidbody>(true)) {
            if (body->isKinematic() != kinematic) return false;
        }
        return true;
    }
};

class BodyFixture : public ::testing::Test, public HeadlessGame {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The project's assets: animator controllers, sounds.
    BodyFixture() : HeadlessGame(quietOptions(7), kFrame) {
        registerGameTypes();
        AppOptions options;
        options.headless = true;
        installEngineModules(engine, options);
        installMissingModules();
        player = &engine.scene().createObject("FPSController");
        player->transform().setPosition(Vector3(0, 0, 50));
        GameObject& view = engine.scene().createObject("MainCamera", &player->transform());
        view.setTag("MainCamera");
        view.transform().setLocalPosition(Vector3(0, 1.6f, 0));
        camera = view.addComponent<Camera>();
    }

    /// A copy of the engine's generator: draws on it predict the next draws of the game.
    Random predictor() { return engine.random(); }

    /// A short silent clip of `seconds` (voice lines, footsteps, themes).
    static AudioClip clip(const std::string& name, float seconds = 0.5f) {
        int frames = static_cast<int>(seconds * 8000);
        return AudioClip::create(name, 1, 8000,
                                 std::vector<float>(static_cast<size_t>(frames), 0.0f));
    }
    static std::vector<AudioClip> clips(const std::string& stem, int n, float seconds = 0.5f) {
        std::vector<AudioClip> out;
        for (int i = 0; i < n; ++i) out.push_back(clip(stem + std::to_string(i), seconds));
        return out;
    }

    /// A walkable floor of `size` × `size` at height 0 (static collider).
    GameObject& buildFloor(float size = 40) {
        GameObject& floor = scene().createObject("Floor");
        floor.transform().setPosition(Vector3(0, -0.5f, 0));
        auto* box = floor.addComponent<BoxCollider>();
        box->setSize(Vector3(size, 1, size));
        box->walkable = true;
        return floor;
    }

    /// Builds a human as described at the top of this file; its steps run at the next frame.
    Human buildHuman(const HumanOptions& options = {}) {
        Human h;
        h.root = &scene().createObject(options.name);
        h.root->transform().setPosition(options.position);
        buildBody(h);
        buildFace(h, options);
        buildGuns(h, options);
        wireCharacter(h, options);
        return h;
    }

    Mood& buildGroup(Character& target, bool hasTheme = true) {
        GameObject& object = scene().createObject("Group");
        auto* mood = object.addComponent<Mood>();
        auto* source = object.addComponent<AudioSource>();
        source->playOnAwake = false;
        mood->AS = source;
        mood->Theme = clip("theme", 30);
        mood->hasTheme = hasTheme;
        mood->target = target;
        return *mood;
    }

    GameObject* player = nullptr;
    Camera* camera = nullptr;

private:
    /// Modules that the command line may not install yet; the fixture needs them all.
    void installMissingModules() {
        if (!PhysicsWorld::find(engine)) PhysicsWorld::install(engine);
        if (!engine.module<AnimationModule>())
            engine.addModule(std::make_unique<AnimationModule>(engine));
        if (!Navigation::find(engine)) Navigation::install(engine);
    }

    static AudioSource* quietSource(GameObject& object) {
        auto* source = object.addComponent<AudioSource>();
        source->playOnAwake = false;
        return source;
    }

    /// A body part: a box collider, a kinematic-ready rigid body and a DamageSystem.
    DamageSystem* addPart(Human& h, GameObject& part, const Vector3& localPosition) {
        part.setTag("NPC");
        part.transform().setLocalPosition(localPosition);
        part.addComponent<BoxCollider>()->setSize(Vector3(0.3f));
        part.addComponent<Rigidbody>();
        auto* damage = part.addComponent<DamageSystem>();
        damage->character = h.character;
        return damage;
    }

    void buildBody(Human& h) {
        h.character = h.root->addComponent<Character>();
        h.rigid = h.root->addComponent<rigidChild>();
        h.anim = h.root->addComponent<Animator>();
        h.anim->setController("human");
        h.agent = h.root->addComponent<NavMeshAgent>();
        h.voice = quietSource(*h.root);
        h.pelvis = &scene().createObject("Pelvis", &h.root->transform());
        h.pelvisPart = addPart(h, *h.pelvis, Vector3(0, 1, 0));
        GameObject& spine = bone("Spine", *h.pelvis, Vector3(0, 0.3f, 0));
        h.head = &scene().createObject("Head", &spine.transform());
        h.headPart = addPart(h, *h.head, Vector3(0, 0.4f, 0));
        h.headPart->Head = true;
        // Plain bones, so that the body animator finds every limb it moves.
        bone("LowerArmL", bone("UpperArmL", spine, Vector3(-0.3f, 0.2f, 0)), Vector3(0, -0.3f, 0));
        bone("LowerArmR", bone("UpperArmR", spine, Vector3(0.3f, 0.2f, 0)), Vector3(0, -0.3f, 0));
        bone("LowerLegL", bone("UpperLegL", *h.pelvis, Vector3(-0.15f, -0.1f, 0)),
             Vector3(0, -0.45f, 0));
        bone("LowerLegR", bone("UpperLegR", *h.pelvis, Vector3(0.15f, -0.1f, 0)),
             Vector3(0, -0.45f, 0));
        GameObject& feet = scene().createObject("Feet", &h.root->transform());
        h.feet = quietSource(feet);
    }

    GameObject& bone(const char* name, GameObject& parent, const Vector3& localPosition) {
        GameObject& object = scene().createObject(name, &parent.transform());
        object.transform().setLocalPosition(localPosition);
        return object;
    }

    GameObject* faceObject(Human& h, const char* name, bool active) {
        GameObject& object = scene().createObject(name, &h.head->transform());
        object.setActive(active);
        return &object;
    }

    void buildFace(Human& h, const HumanOptions& options) {
        h.normalFace = faceObject(h, "NormalFace", true);
        h.painFace = faceObject(h, "PainFace", false);
        h.shiftFace = faceObject(h, "ShiftFace", false);
        h.deadFace = faceObject(h, "DeadFace", false);
        h.closedMouth = faceObject(h, "ClosedMouth", true);
        h.openedMouth = faceObject(h, "OpenedMouth", false);
        GameObject& brows = scene().createObject("Brows", &h.head->transform());
        h.brows = brows.addComponent<Animator>();
        h.brows->setController("brows");
        bone("BrowL", brows, Vector3(-0.05f, 0.1f, 0.1f));
        bone("BrowR", brows, Vector3(0.05f, 0.1f, 0.1f));
        GameObject& lids = scene().createObject("Lids", &h.head->transform());
        h.lids = lids.addComponent<Animator>();
        if (options.blinkingLids) h.lids->setController("lids");
        bone("LidL", lids, Vector3(-0.05f, 0.05f, 0.1f));
        bone("LidR", lids, Vector3(0.05f, 0.05f, 0.1f));
    }

    void buildGuns(Human& h, const HumanOptions& options) {
        for (int i = 0; i < std::max(options.guns, 1); ++i) {
            GameObject& gun = scene().createObject("Gun" + std::to_string(i), &h.root->transform());
            h.guns.push_back(gun.addComponent<eventGun>());
            gun.setActive(false);
        }
    }

    void wireCharacter(Human& h, const HumanOptions& options) {
        Character& c = *h.character;
        c.FightBack = options.fightBack;
        for (int i = 0; i < options.guns; ++i) c.Guns.push_back(h.guns[static_cast<size_t>(i)]);
        c.chosenGun = h.guns.front();
        c.AS = h.voice;
        c.Feet = h.feet;
        c.steps = clips("step", options.clipsPerArray, 0.2f);
        c.NeckShotSound = clips("neck", options.clipsPerArray);
        c.HeadShotSound = clips("headshot", options.clipsPerArray);
        c.GunShotSound = clips("gunshot", options.clipsPerArray);
        c.CollisionSound = clips("bump", options.clipsPerArray);
        c.head = h.headPart;
        c.rigidchild = h.rigid;
        c.Brows = h.brows;
        c.Lids = h.lids;
        c.anim = h.anim;
        c.AI = h.agent;
        c.NormalFace = h.normalFace;
        c.PainFace = h.painFace;
        c.ShiftFace = h.shiftFace;
        c.DeadFace = h.deadFace;
        c.ClosedMouth = h.closedMouth;
        c.OpenedMouth = h.openedMouth;
        c.Group = options.group;
    }
};

}  // namespace ragbox::test
