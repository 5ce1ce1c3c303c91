#pragma once
// Scales every particle system in its object's subtree once, at the start step: sizes and
// speeds by `multiplier`, so one explosion template serves small and large blasts.
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ParticleSizeMultiplier : public Component {
public:
    static void describe(TypeBuilder<ParticleSizeMultiplier>& t);

    float multiplier = 1;

    void onStart() override;
};

}  // namespace ragbox
