#pragma once
// Keeps a screen-space UI element over a world object (a name tag, a marker): every frame
// tick its position becomes the main camera's screen point of `target` (pixels from the
// bottom left, the depth along the view as z). UI layout reads the element's UiRect, not its
// transform, so when the object has one its pivot is also moved to that screen point. Behind
// the camera the point is mirrored, as the projection gives it. With no main camera nothing
// moves that frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class PositionHUDBasedOnObject : public Behaviour {
public:
    /// The world object followed.
    Ref<Transform> target;

    void onFrame() override;
    static void describe(TypeBuilder<PositionHUDBasedOnObject>& t);
};

}  // namespace ragbox
