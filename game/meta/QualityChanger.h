#pragma once
// A graphics quality button: applies one level of the platform's list, expensive settings
// (shadows, anti-aliasing) included, at the renderer's next frame.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class QualityChanger : public Behaviour {
public:
    /// Index of the level in the platform's list (lowest first).
    int QualityLevel = 0;

    /// Switches to QualityLevel; an index outside the list is clamped into it and logged.
    void ChangeQuality();
    static void describe(TypeBuilder<QualityChanger>& t);
};

}  // namespace ragbox
