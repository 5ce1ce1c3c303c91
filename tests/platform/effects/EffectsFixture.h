#pragma once
// A headless engine with a camera, and a behaviour that owns the three camera effects the
// way the movement controller does.
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeBuilder.h"
#include "platform/effects/CurveControlledBob.h"
#include "platform/effects/EffectTypes.h"
#include "platform/effects/FovKick.h"
#include "platform/effects/LerpControlledBob.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "tests/support/HeadlessGame.h"

namespace ragbox::test {

/// Holds the effects by value and starts their routines, as a movement controller would.
class EffectOwner : public Behaviour {
public:
    FovKick m_FovKick;
    CurveControlledBob m_HeadBob;
    LerpControlledBob m_JumpBob;

    void Widen() {
        stopAllRoutines();
        startRoutine(m_FovKick.FOVKickUp());
    }
    void Narrow() {
        stopAllRoutines();
        startRoutine(m_FovKick.FOVKickDown());
    }
    void Land() { startRoutine(m_JumpBob.DoBobCycle(time())); }
    /// Asks the head bob every physics tick while bobSpeed is above 0, as a walk does.
    void onPhysicsTick() override {
        if (bobSpeed > 0) bobbed.push_back(m_HeadBob.DoHeadBob(bobSpeed));
    }

    float bobSpeed = 0;
    std::vector<Vector3> bobbed;

    static void describe(TypeBuilder<EffectOwner>& t) {
        t.field("m_FovKick", &EffectOwner::m_FovKick)
            .field("m_HeadBob", &EffectOwner::m_HeadBob)
            .field("m_JumpBob", &EffectOwner::m_JumpBob);
    }
};

class EffectsTest : public ::testing::Test, public HeadlessGame {
protected:
    EffectsTest() : HeadlessGame(options(), 1.0f / 60.0f) {
        GameObject& body = engine.scene().createObject("Body");
        cameraObject = &engine.scene().createObject("Camera", &body.transform());
        cameraObject->transform().setLocalPosition({0, 1.6f, 0});
        camera = cameraObject->addComponent<Camera>();
        camera->setFieldOfView(60);
        owner = body.addComponent<EffectOwner>();
    }

    static EngineOptions options() {
        registerRenderTypes();
        registerEffectTypes();
        registerType<EffectOwner, Behaviour>("TestEffectOwner");
        return quietOptions(1);
    }

    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    EffectOwner* owner = nullptr;
};

}  // namespace ragbox::test
