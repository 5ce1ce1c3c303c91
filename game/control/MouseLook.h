#pragma once
// The look object of the movement controller: turns the body about the vertical axis and the
// camera about its horizontal axis from the look axes, clamps the pitch, and keeps the cursor
// locked while the player is looking around. A plain value the controller owns and the scene
// tunes through the controller's m_MouseLook field.
#include <string_view>

#include "platform/effects/StructFields.h"
#include "platform/math/Types.h"

namespace ragbox {

class Engine;

class Input;
class Transform;

class MouseLook {
public:
    /// Degrees of yaw per unit of "Mouse X"; weapons lower it while aiming.
    float XSensitivity = 2;
    /// Degrees of pitch per unit of "Mouse Y".
    float YSensitivity = 2;
    bool clampVerticalRotation = true;
    /// Pitch limits in degrees (negative looks up).
    float MinimumX = -90;
    float MaximumX = 90;
    /// Turn towards the targets gradually instead of at once.
    bool smooth = false;
    /// Fraction of the way to the target per second while smoothing.
    float smoothTime = 5;
    /// Manage the cursor's lock state at all.
    bool lockCursor = true;
    /// Target local rotations of the body and of the camera. The camera's is kept with w = 1
    /// after a clamp (not a unit quaternion); it is normalised when applied.
    Quaternion m_CharacterTargetRot{1, 0, 0, 0};
    Quaternion m_CameraTargetRot{1, 0, 0, 0};
    /// The wanted cursor state.
    bool m_cursorIsLocked = true;

    /// Records the current local rotations of `character` and `camera` as the targets.
    void Init(const Transform& character, const Transform& camera);
    /// Applies one frame of look input to the targets and turns both transforms.
    void LookRotation(Transform& character, Transform& camera);
    /// Pitches the camera target up by `degrees` (recoil); the view follows at the next
    /// LookRotation, where the clamp applies.
    void LookUp(float degrees);
    /// Escape released frees the cursor, the left button released locks it again (a click
    /// that a UI control took does not), and so does a menu's request to hand the mouse
    /// back; the cursor then follows the wanted state. Needs the transform only to reach
    /// the input.
    void UpdateCursorLock(const Transform& any);

    static void describe(StructFields<MouseLook>& s);

private:
    /// The player's look settings: speed factors, -1 for inverted look, the field of view.
    struct LookSpeeds {
        float mouse = 1;
        float direct = 1;
        float pitchSign = 1;
        float fieldOfView = 60;
    };
    static LookSpeeds playerLookSpeeds(Engine& engine, const Input& input);
    void applyRotation(Transform& target, const Quaternion& goal) const;
    float lookAxis(const Input& input, std::string_view name, const LookSpeeds& speeds) const;
};

/// Clamps a rotation about the x axis to [minimum, maximum] degrees the way the look object
/// does it: divided through by w, angle = 2 atan(x), x = tan(clamped / 2).
Quaternion clampRotationAroundXAxis(Quaternion q, float minimum, float maximum);

template <>
struct FieldCodec<MouseLook> : StructCodec<MouseLook> {};

}  // namespace ragbox
