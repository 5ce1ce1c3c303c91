#pragma once
// Gives a flat object (a decal, a puddle) a random size at its start step: a random r in
// [Min, Max] makes the local scale (r, r, 0.01), so it stays 0.01 thick along its local Z,
// and a random whole number of degrees in [0, 360) turns it about that same axis, so it
// keeps lying where it was placed.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class randomScale : public Behaviour {
public:
    /// Thickness of the object along its local Z.
    static constexpr float kThickness = 0.01f;

    /// Smallest size. Scene-set.
    float Min = 0;
    /// Largest size. Scene-set.
    float Max = 0;

    void onStart() override;
    static void describe(TypeBuilder<randomScale>& t);
};

}  // namespace ragbox
