/*
 * Turns the look axes into an absolute yaw and tilt, rebuilds the target rotations from them, and
 * moves the rig and its pivot to those targets at once or gradually. Following the target's
 * position is a separate step in FollowTarget. The freeze flag joins the two halves of a frame:
 * handleCursor sets it on Escape and clears it on a left release, and onFrame reads it before
 * turning.
 */
#include "game/control/FreeLookCam.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"

namespace ragbox {

void FreeLookCam::onCreate() {
    PivotBasedCameraRig::onCreate();
    setCursorFree(!m_LockCursor);
    if (Transform* pivot = m_Pivot.get()) {
        m_PivotEulers = rotation::toEuler(pivot->rotation());
        m_PivotTargetRot = pivot->localRotation();
    }
    m_TransformTargetRot = transform().localRotation();
}

void FreeLookCam::onFrame() {
    // Rotation runs before the cursor step, so the frame of an Escape press still turns and the
    // freeze holds from the next one. At time scale 0 the axes are not added up, yet the cursor
    // can still be freed.
    if (!freeze && time().timeScale() != 0) HandleRotationMovement();
    handleCursor();
}

void FreeLookCam::onDisable() {
    // Otherwise a locked cursor would stay locked with this rig no longer running to free it.
    setCursorFree(true);
}

void FreeLookCam::FollowTarget(float deltaTime) {
    Transform* target = Target();
    if (!target) return;
    const Vector3 from = transform().position();
    // At the default speed a 0.02 s step covers 2% of the remaining gap, so the rig slows as it
    // nears the target.
    transform().setPosition(from + (target->position() - from) * (deltaTime * m_MoveSpeed));
}

void FreeLookCam::HandleRotationMovement() {
    const float x = input().getAxis("Mouse X");
    const float y = input().getAxis("Mouse Y");
    m_LookAngle += x * m_TurnSpeed;
    m_TransformTargetRot = rotation::angleAxis(m_LookAngle, axis::up);
    turnTilt(y);
    m_PivotTargetRot = rotation::fromEuler(Vector3(m_TiltAngle, m_PivotEulers.y, m_PivotEulers.z));
    applyRotations();
}

// The auto-return tilt interpolates with its fraction clamped to [0, 1], like every lerp here.
void FreeLookCam::turnTilt(float y) {
    if (m_VerticalAutoReturn) {
        // With the default range, y = 0.5 tilts to -22.5 degrees, y = -2 is cut to a full
        // deflection of 75, and y = 0 gives 0, which is the levelling.
        m_TiltAngle = y > 0 ? -m_TiltMin * std::min(y, 1.0f) : m_TiltMax * std::min(-y, 1.0f);
    } else {
        m_TiltAngle = std::clamp(m_TiltAngle - y * m_TurnSpeed, -m_TiltMin, m_TiltMax);
    }
}

void FreeLookCam::applyRotations() {
    Transform* pivot = m_Pivot.get();
    if (m_TurnSmoothing > 0) {
        // A smoothing of 10 with a 0.02 s frame turns through 0.2 of the angle that is left.
        const float t = m_TurnSmoothing * time().deltaTime();
        if (pivot)
            pivot->setLocalRotation(rotation::slerp(pivot->localRotation(), m_PivotTargetRot, t));
        transform().setLocalRotation(
            rotation::slerp(transform().localRotation(), m_TransformTargetRot, t));
    } else {
        if (pivot) pivot->setLocalRotation(m_PivotTargetRot);
        transform().setLocalRotation(m_TransformTargetRot);
    }
}

// Releasing the left button takes the cursor back only for a rig that locks it at all.
void FreeLookCam::handleCursor() {
    if (m_LockCursor && input().getMouseButtonUp(0)) {
        freeze = false;
        setCursorFree(false);
    }
    // Checked last, so Escape wins when both happen in the same frame.
    if (input().getKeyDown(KeyCode::Escape)) {
        freeze = true;
        setCursorFree(true);
    }
}

void FreeLookCam::setCursorFree(bool free) {
    input().setCursorLockState(free ? CursorLockMode::None : CursorLockMode::Locked);
    input().setCursorVisible(free);
}

void FreeLookCam::describe(TypeBuilder<FreeLookCam>& t) {
    t.field("m_MoveSpeed", &FreeLookCam::m_MoveSpeed)
        .field("m_TurnSpeed", &FreeLookCam::m_TurnSpeed)
        .field("m_TurnSmoothing", &FreeLookCam::m_TurnSmoothing)
        .field("m_TiltMax", &FreeLookCam::m_TiltMax)
        .field("m_TiltMin", &FreeLookCam::m_TiltMin)
        .field("m_LockCursor", &FreeLookCam::m_LockCursor)
        .field("m_VerticalAutoReturn", &FreeLookCam::m_VerticalAutoReturn)
        .field("m_LookAngle", &FreeLookCam::m_LookAngle)
        .field("m_TiltAngle", &FreeLookCam::m_TiltAngle)
        .field("m_PivotEulers", &FreeLookCam::m_PivotEulers)
        .field("m_PivotTargetRot", &FreeLookCam::m_PivotTargetRot)
        .field("m_TransformTargetRot", &FreeLookCam::m_TransformTargetRot)
        .field("freeze", &FreeLookCam::freeze);
}

}  // namespace ragbox
