#pragma once
// A scene's word on whether two physics layers collide, applied to the physics world when the
// component is enabled: the scene-file form of Physics::ignoreLayerCollision. A player
// template uses it so that the capsule it walks with and the limbs of its own body, which sit
// inside the capsule, pass through each other.
#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class LayerCollision final : public Component {
public:
    /// The two layers, 0 to 31.
    int layerA = 0;
    int layerB = 0;
    /// Whether they collide (false: they pass through each other).
    bool collide = false;

    void onEnable() override;
    static void describe(TypeBuilder<LayerCollision>& t);
};

}  // namespace ragbox
