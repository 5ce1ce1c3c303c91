#pragma once
// The light of one frame, gathered once from the scene's sun, point lights and environment
// and handed to every program that shades the world.
#include "platform/math/Types.h"

namespace ragbox {

class GlProgram;
class RenderModule;

struct GlFrameLighting {
    static constexpr int kMaxPointLights = 4;

    Vector3 toSun{0.3f, 0.8f, -0.5f};
    Vector3 sunColor{1};
    float shadowStrength = 0.8f;
    bool sunCastsShadows = true;
    Vector3 skyTop{0.22f, 0.42f, 0.8f};
    Vector3 skyHorizon{0.66f, 0.78f, 0.92f};
    Vector3 ground{0.36f, 0.34f, 0.31f};
    /// The light surfaces take from the sky above and the ground below.
    Vector3 ambientSky{0.5f};
    Vector3 ambientGround{0.3f};
    Vector3 fogColor{0.66f, 0.78f, 0.92f};
    float fogDensity = 0;
    int pointCount = 0;
    Vector4 pointPosition[kMaxPointLights];
    Vector3 pointColor[kMaxPointLights];

    /// Reads the sun, the point lights nearest to `cameraPosition` and the environment.
    static GlFrameLighting gather(const RenderModule& module, const Vector3& cameraPosition);
    /// Sets the shading uniforms that `program` declares.
    void apply(GlProgram& program, const Vector3& cameraPosition) const;
};

}  // namespace ragbox
