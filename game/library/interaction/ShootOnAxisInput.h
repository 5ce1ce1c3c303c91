#pragma once
// A twin-stick shooter: the two aim axes give a direction in the world's ground plane
// (x from `horizontalAxis`, z from `verticalAxis`); while it is not zero the object faces
// it and spawns `bullet` at its own pose, at most once every `shootDelay` seconds. The
// projectile template moves and expires by its own behaviours.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ShootOnAxisInput : public Behaviour {
public:
    /// The projectile template (required when shooting).
    Ref<GameObject> bullet;
    /// Aim axis along world x.
    std::string horizontalAxis = "Horizontal";
    /// Aim axis along world z.
    std::string verticalAxis = "Vertical";
    /// Seconds between shots.
    float shootDelay = 0.1f;
    /// The delay since the last shot has passed (internal state).
    bool canShoot = true;

    void onFrame() override;
    /// The delayed call after a shot.
    void ResetShot();

    static void describe(TypeBuilder<ShootOnAxisInput>& t);
};

}  // namespace ragbox
