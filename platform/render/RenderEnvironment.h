#pragma once
// The scene's sky, ambient light and fog. Put one on any object; the first enabled one is
// used, and a scene without one gets these defaults.
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class RenderEnvironment : public Component {
public:
    static void describe(TypeBuilder<RenderEnvironment>& t);

    /// The sky straight up, at the horizon, and below it.
    Color skyTopColor{0.22f, 0.42f, 0.80f, 1.0f};
    Color skyHorizonColor{0.66f, 0.78f, 0.92f, 1.0f};
    Color groundColor{0.36f, 0.34f, 0.31f, 1.0f};
    /// Scales the light that surfaces take from the sky and ground.
    float ambientIntensity = 1;
    bool fog = true;
    /// Exponential-squared fog density per world unit.
    float fogDensity = 0.006f;
    /// Fog colour; the horizon colour when its alpha is 0.
    Color fogColor{0, 0, 0, 0};

    void onEnable() override;
    void onDisable() override;
};

}  // namespace ragbox
