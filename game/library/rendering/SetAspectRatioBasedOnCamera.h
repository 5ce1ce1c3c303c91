#pragma once
// Copies the aspect ratio of the camera `target` onto its own camera once, at the start
// step (a picture-in-picture camera that must match the main view). Later changes of the
// target's aspect are not followed.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Camera.h"

namespace ragbox {

class SetAspectRatioBasedOnCamera : public Behaviour {
public:
    /// The camera whose aspect is copied.
    Ref<Camera> target;

    void onStart() override;
    static void describe(TypeBuilder<SetAspectRatioBasedOnCamera>& t);
};

}  // namespace ragbox
