#pragma once
// A graphics quality button: applies one level of the platform's list, expensive settings
// (shadows, anti-aliasing) included, at the renderer's next frame. The choice is stored, so
// the next run starts at it, and the button's marker shows while its level is the one in use.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class QualityChanger : public Behaviour {
public:
    /// Index of the level in the platform's list (lowest first).
    int QualityLevel = 0;
    /// Shown while QualityLevel is the level in use, hidden otherwise. Optional.
    Ref<GameObject> marker;

    /// Switches to QualityLevel and stores it; an index outside the list is clamped into it
    /// and logged.
    void ChangeQuality();
    /// Shows the marker as the panel opens, before its first frame tick.
    void onEnable() override;
    void onFrame() override;
    static void describe(TypeBuilder<QualityChanger>& t);
};

}  // namespace ragbox
