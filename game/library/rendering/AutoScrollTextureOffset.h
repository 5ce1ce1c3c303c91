#pragma once
// Scrolls the main texture of its own renderer at a steady speed (flowing water, conveyor
// belts). The offset is wrapped into [0, 1) on each axis every frame, so it never grows
// large enough to lose precision however long the scene runs. Works on the renderer's own
// material instance: other objects sharing the material are not moved.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AutoScrollTextureOffset : public Behaviour {
public:
    /// Texture units per second of game time, per axis.
    Vector2 scrollSpeed{1, 1};

    void onFrame() override;
    static void describe(TypeBuilder<AutoScrollTextureOffset>& t);

    /// `value` wrapped into [0, 1). A value that is not finite (an infinite speed) becomes 0
    /// rather than poisoning every later frame.
    static float wrap01(float value);
};

}  // namespace ragbox
