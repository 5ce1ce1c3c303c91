#include "game/control/MouseLook.h"

#include <algorithm>
#include <cmath>

#include "game/control/MouseForce.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

// For a pure x rotation, x / w is the tangent of half the angle, which is what the atan undoes. At
// 120 degrees x = 0.866 and w = 0.5, so x becomes 1.732 and the angle reads 120; a maximum of 90
// then gives x = tan(45°) = 1. The input needs a nonzero w, and minimum must not exceed maximum.
Quaternion clampRotationAroundXAxis(Quaternion q, float minimum, float maximum) {
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1;
    float angle = 2 * kDegreesPerRadian * std::atan(q.x);
    angle = std::clamp(angle, minimum, maximum);
    q.x = std::tan(0.5f * angle / kDegreesPerRadian);
    return q;
}

void MouseLook::Init(const Transform& character, const Transform& camera) {
    m_CharacterTargetRot = character.localRotation();
    m_CameraTargetRot = camera.localRotation();
}

// The pointer's part of the look axes turns the view only while the cursor is locked: a free
// cursor is on its way to a button. Sticks and the on-screen look area set the axes directly
// and always turn it.
// The player's look speeds apply per device: the pointer's share of the axis is the mouse,
// the share set directly is a finger on the look area while one touches, else a stick.
float MouseLook::lookAxis(const Input& input, std::string_view name,
                          const LookSpeeds& speeds) const {
    const bool pointerLooks = !lockCursor || input.cursorLockState() == CursorLockMode::Locked;
    const float direct = input.getAxisDirect(name);
    const float pointer = pointerLooks ? input.getAxis(name) - direct : 0;
    return pointer * speeds.mouse + direct * speeds.direct;
}

MouseLook::LookSpeeds MouseLook::playerLookSpeeds(Engine& engine, const Input& input) {
    const SettingsStore& store = engine.settings();
    LookSpeeds speeds;
    speeds.mouse = PlayerSettings::lookSpeed(store, PlayerSettings::kMouseLook);
    speeds.direct =
        PlayerSettings::lookSpeed(store, input.touchCount() > 0 ? PlayerSettings::kTouchLook
                                                                : PlayerSettings::kControllerLook);
    speeds.pitchSign =
        PlayerSettings::flag(store, PlayerSettings::kInvertLook, false) ? -1.0f : 1.0f;
    speeds.fieldOfView = PlayerSettings::fieldOfView(store);
    return speeds;
}

void MouseLook::LookRotation(Transform& character, Transform& camera) {
    const Input& input = character.engine().input();
    // The pointer's motion turns a held body instead while a drag tool says so.
    const bool turningBody = MouseForce::turningThrough(camera.gameObject());
    const LookSpeeds speeds = playerLookSpeeds(character.engine(), input);
    float yaw = turningBody ? 0 : lookAxis(input, "Mouse X", speeds) * XSensitivity;
    float pitch =
        turningBody ? 0 : lookAxis(input, "Mouse Y", speeds) * YSensitivity * speeds.pitchSign;
    m_CharacterTargetRot = m_CharacterTargetRot * rotation::angleAxis(yaw, Vector3(0, 1, 0));
    m_CameraTargetRot = m_CameraTargetRot * rotation::angleAxis(-pitch, Vector3(1, 0, 0));
    if (clampVerticalRotation) {
        m_CameraTargetRot = clampRotationAroundXAxis(m_CameraTargetRot, MinimumX, MaximumX);
    }
    applyRotation(character, m_CharacterTargetRot);
    applyRotation(camera, m_CameraTargetRot);
    if (Camera* view = camera.gameObject().getComponent<Camera>()) {
        view->setFieldOfViewWidening(speeds.fieldOfView - PlayerSettings::kDefaultFieldOfView);
    }
    UpdateCursorLock(character);
}

void MouseLook::applyRotation(Transform& target, const Quaternion& goal) const {
    // The clamp leaves w at 1, so the goal's length can exceed 1; the stored target keeps that
    // form and this copy alone is normalised.
    Quaternion unit = glm::normalize(goal);
    if (smooth) {
        // With smoothTime 5 and a frame of 0.02 s, t is 0.1: a tenth of the remaining turn is made
        // in this frame, so the motion slows as it nears the target.
        float t = smoothTime * target.engine().time().deltaTime();
        target.setLocalRotation(rotation::slerp(target.localRotation(), unit, t));
    } else {
        target.setLocalRotation(unit);
    }
}

void MouseLook::LookUp(float degrees) {
    m_CameraTargetRot = m_CameraTargetRot * rotation::angleAxis(-degrees, Vector3(1, 0, 0));
}

void MouseLook::UpdateCursorLock(const Transform& any) {
    if (!lockCursor) return;
    Input& input = any.engine().input();
    // From now on a click into the world with a free cursor only locks it again.
    input.setClicksLockCursor(true);
    if (input.takeCursorLockRequest()) {
        m_cursorIsLocked = true;
    } else if (input.getKeyUp(KeyCode::Escape)) {
        m_cursorIsLocked = false;
    } else if (input.getMouseButtonUp(0) || input.cursorLockClickReleased()) {
        m_cursorIsLocked = true;
    }
    input.setCursorLockState(m_cursorIsLocked ? CursorLockMode::Locked : CursorLockMode::None);
    input.setCursorVisible(!m_cursorIsLocked);
}

void MouseLook::describe(StructFields<MouseLook>& s) {
    s.field("XSensitivity", &MouseLook::XSensitivity)
        .field("YSensitivity", &MouseLook::YSensitivity)
        .field("clampVerticalRotation", &MouseLook::clampVerticalRotation)
        .field("MinimumX", &MouseLook::MinimumX)
        .field("MaximumX", &MouseLook::MaximumX)
        .field("smooth", &MouseLook::smooth)
        .field("smoothTime", &MouseLook::smoothTime)
        .field("lockCursor", &MouseLook::lockCursor)
        .field("m_CharacterTargetRot", &MouseLook::m_CharacterTargetRot)
        .field("m_CameraTargetRot", &MouseLook::m_CameraTargetRot)
        .field("m_cursorIsLocked", &MouseLook::m_cursorIsLocked);
}

}  // namespace ragbox
