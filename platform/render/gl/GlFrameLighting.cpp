/*
 * Boils the scene's sun, point lights and environment down to one plain value of shading inputs,
 * and later writes that value into shader programs as uniforms. Gathering starts from the struct's
 * defaults and overwrites them first from the environment, then from the sun if there is one, and
 * last from the point lights that reach closest to the camera. Applying only reads the value, so
 * one gathered result can serve several programs. The program must be in use at that time, since
 * raw glUniform calls write to the current one.
 */
#include "platform/render/gl/GlFrameLighting.h"

#include <algorithm>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/RenderEnvironment.h"
#include "platform/render/RenderModule.h"
#include "platform/render/gl/GlProgram.h"

namespace ragbox {
namespace {

Vector3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// Moves `c` the fraction `amount` towards the grey of the same brightness.
Vector3 desaturate(const Vector3& c, float amount) {
    // The weights add up to 1, so a colour that is already grey comes out unchanged.
    float luma = glm::dot(c, Vector3(0.299f, 0.587f, 0.114f));
    return glm::mix(c, Vector3(luma), amount);
}

void readEnvironment(const RenderEnvironment& env, GlFrameLighting& out) {
    out.skyTop = rgb(env.skyTopColor);
    out.skyHorizon = rgb(env.skyHorizonColor);
    out.ground = rgb(env.groundColor);
    // Surfaces facing up take the light of the whole sky dome, which reads as a faint tint
    // of its colour rather than the deep blue overhead; those facing down see the ground.
    out.ambientSky =
        desaturate(glm::mix(out.skyHorizon, out.skyTop, 0.4f), 0.7f) * 0.6f * env.ambientIntensity;
    out.ambientGround =
        desaturate(glm::mix(out.ground, out.skyHorizon, 0.3f), 0.5f) * 0.5f * env.ambientIntensity;
    // A fog colour with zero alpha counts as not set, and the fog then takes the horizon's colour.
    out.fogColor = env.fogColor.a > 0 ? rgb(env.fogColor) : out.skyHorizon;
    out.fogDensity = env.fog ? std::max(env.fogDensity, 0.0f) : 0.0f;
}

void readPointLights(const RenderModule& module, const Vector3& cameraPosition,
                     GlFrameLighting& out) {
    std::vector<std::pair<float, const Light*>> points;
    for (const Light* light : module.lights()) {
        if (light->type != LightType::Point || light->range <= 0) continue;
        // Measures to the edge of the light's reach, negative when the camera is inside it. A
        // light 20 away with range 15 scores 5 and so goes before one 8 away with range 2, which
        // scores 6.
        float d = glm::length(light->transform().position() - cameraPosition) - light->range;
        points.emplace_back(d, light);
    }
    std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Lights beyond the first four in this order are dropped for the frame.
    out.pointCount = std::min(int(points.size()), GlFrameLighting::kMaxPointLights);
    for (int i = 0; i < out.pointCount; ++i) {
        const Light& light = *points[size_t(i)].second;
        out.pointPosition[i] = Vector4(light.transform().position(), light.range);
        out.pointColor[i] = rgb(light.color) * light.intensity;
    }
}

}  // namespace

GlFrameLighting GlFrameLighting::gather(const RenderModule& module, const Vector3& cameraPosition) {
    GlFrameLighting out;
    // The default direction is slightly shorter than 1 and has to be unit length in case no sun
    // replaces it below.
    out.toSun = glm::normalize(out.toSun);
    RenderEnvironment defaults;
    readEnvironment(module.environment() ? *module.environment() : defaults, out);
    if (const Light* sun = module.sun()) {
        // The light shines along its forward axis, so the way towards the sun is the opposite one.
        out.toSun = -sun->transform().forward();
        out.sunColor = rgb(sun->color) * sun->intensity;
        out.shadowStrength = std::clamp(sun->shadowStrength, 0.0f, 1.0f);
        out.sunCastsShadows = sun->shadows;
    } else {
        // Only the colour changes here; direction and shadow strength keep their defaults.
        out.sunColor = Vector3(0.85f, 0.82f, 0.75f);
    }
    readPointLights(module, cameraPosition, out);
    return out;
}

void GlFrameLighting::apply(GlProgram& p, const Vector3& cameraPosition) const {
    p.set("uCameraPosition", cameraPosition);
    p.set("uFog", Vector4(fogColor, fogDensity));
    p.set("uToSun", toSun);
    p.set("uSunColor", sunColor);
    p.set("uShadowStrength", shadowStrength);
    p.set("uSkyColor", ambientSky);
    p.set("uGroundColor", ambientGround);
    p.set("uPointCount", pointCount);
    // Entries from pointCount on were not filled by gather, so only the filled ones are sent, as
    // tightly packed floats.
    if (pointCount > 0) {
        glUniform4fv(p.location("uPointPosition"), pointCount, &pointPosition[0].x);
        glUniform3fv(p.location("uPointColor"), pointCount, &pointColor[0].x);
    }
}

}  // namespace ragbox
