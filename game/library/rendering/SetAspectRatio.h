#pragma once
// Gives its own camera a fixed width-to-height ratio instead of the screen's (a square
// security monitor, a letterboxed cut scene).
//
// The ratio is applied once at the start step whether or not `realtimeUpdate` is on, so the
// behaviour does what its name says with the default settings; `realtimeUpdate` then applies
// it again every frame tick, so later changes of `aspectRatio` (from an animation or another
// behaviour) reach the camera. Without it, later changes are not picked up. A ratio that is
// not a positive finite number is ignored by the camera.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Camera.h"

namespace ragbox {

class SetAspectRatio : public Behaviour {
public:
    /// Width over height.
    float aspectRatio = 1;
    /// Re-applies `aspectRatio` every frame tick.
    bool realtimeUpdate = false;
    /// The own camera, found at the start step (internal).
    Ref<Camera> camera;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<SetAspectRatio>& t);

private:
    void apply();
};

}  // namespace ragbox
