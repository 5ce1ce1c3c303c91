#pragma once
// On the weapon holder, which is not a child of the camera: the holder keeps a fixed
// world-space offset from the followed object (the offset does not turn with it) while its
// rotation lags behind, which gives the weapons their sway. Each shot, swing or use tilts the
// holder up by a degree and, when not aiming, jitters the weapon camera; the lag then brings
// the holder back.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class GameObject;

class FlashlightFollow : public Behaviour {
public:
    /// Size of the hip-fire jitter of the weapon camera, in scene units.
    float Magnitude = 0;
    /// World-space offset of the holder from the followed object (computed at start).
    Vector3 v3Offset{0};
    /// The followed object (the player's camera).
    Ref<GameObject> goFollow;
    /// Rate at which the holder's rotation catches up, per second.
    float speed = 3;
    /// Set by the player's firearm while aiming.
    bool Aiming = false;
    /// The weapon camera, whose local position the hip-fire jitter sets.
    Ref<Transform> gunCam;

    /// The jolt of one shot, swing or use.
    void Shoot();
    /// Follows `cam` from now on (for instance when another camera takes over).
    void ChangeCam(GameObject* cam);

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<FlashlightFollow>& t);
};

}  // namespace ragbox
