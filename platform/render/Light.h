#pragma once
// A light: the sun (directional, shining along its object's forward axis, with shadows) or
// a point light that fades out at its range (muzzle flashes, explosions).
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

enum class LightType { Directional, Point };

template <>
struct EnumNames<LightType> {
    static constexpr std::array<std::pair<LightType, std::string_view>, 2> entries{{
        {LightType::Directional, "directional"},
        {LightType::Point, "point"},
    }};
};

class Light : public Component {
public:
    static void describe(TypeBuilder<Light>& t);

    /// Written "lightType" in files, where "type" names the component.
    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1;
    /// Reach of a point light in world units.
    float range = 10;
    /// Whether the sun casts shadows (point lights never do).
    bool shadows = true;
    /// How dark shadows are, 0 (none) to 1 (no sunlight at all).
    float shadowStrength = 0.8f;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace ragbox
