#pragma once
// Orbit rig turned by the look axes: the rig follows its target and yaws, its pivot tilts
// within a range, and the camera rides on the pivot. Escape freezes the rotation and frees the
// cursor.
#include "platform/core/TypeBuilderFwd.h"
#include "platform/effects/PivotBasedCameraRig.h"

namespace ragbox {

class FreeLookCam : public PivotBasedCameraRig {
public:
    /// Follow rate, per second.
    float m_MoveSpeed = 1;
    /// Degrees per unit of the look axes.
    float m_TurnSpeed = 1.5f;
    /// 0 turns at once; above 0, spherical interpolation at this rate per second.
    float m_TurnSmoothing = 0;
    /// Tilt range is from -m_TiltMin to m_TiltMax, degrees.
    float m_TiltMax = 75;
    float m_TiltMin = 45;
    /// Lock and hide the cursor while the rig is used.
    bool m_LockCursor = false;
    /// Tilt follows the vertical axis directly and levels when it is released.
    bool m_VerticalAutoReturn = false;
    /// Accumulated yaw and tilt, degrees.
    float m_LookAngle = 0;
    float m_TiltAngle = 0;
    /// The pivot's rotation as Euler angles, recorded at creation.
    Vector3 m_PivotEulers{0, 0, 0};
    /// Target local rotations of the pivot and the rig.
    Quaternion m_PivotTargetRot = kIdentityRotation;
    Quaternion m_TransformTargetRot = kIdentityRotation;
    /// Rotation input ignored.
    bool freeze = false;

    void onCreate() override;
    void onFrame() override;
    void onDisable() override;
    static void describe(TypeBuilder<FreeLookCam>& t);

protected:
    void FollowTarget(float deltaTime) override;

private:
    void HandleRotationMovement();
    void turnTilt(float y);
    void applyRotations();
    void handleCursor();
    void setCursorFree(bool free);
};

}  // namespace ragbox
