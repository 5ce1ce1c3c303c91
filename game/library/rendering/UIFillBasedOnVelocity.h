#pragma once
// A speed gauge: its own UI image's fill amount follows the speed of `objectToMeasure` as a
// fraction of `maxVelocity` (the image clamps it to 0..1, so twice the top speed reads full).
// With `disallowBackwards` the gauge reads 0 unless the body moves forward along its own
// forward axis (a reversing car shows no speed).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"

namespace ragbox {

class UIFillBasedOnVelocity : public Behaviour {
public:
    /// The body whose speed is shown.
    Ref<Rigidbody> objectToMeasure;
    /// Speed that fills the gauge, in scene units per second.
    float maxVelocity = 10;
    /// Shows 0 while the body is not moving forward.
    bool disallowBackwards = false;
    /// The own UI image, found at the start step (internal).
    Ref<Image> image;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<UIFillBasedOnVelocity>& t);

private:
    float fillFor(const Rigidbody& body) const;
};

}  // namespace ragbox
