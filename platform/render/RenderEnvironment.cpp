/*
 * Gives the sky, ambient and fog settings their serialized names, and keeps the component in the
 * render module's list while it is enabled. Both hooks look the module up through the engine at
 * each call, so without one they do nothing and the settings remain plain data.
 */
#include "platform/render/RenderEnvironment.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/RenderModule.h"

namespace ragbox {

void RenderEnvironment::describe(TypeBuilder<RenderEnvironment>& t) {
    t.field("skyTopColor", &RenderEnvironment::skyTopColor)
        .field("skyHorizonColor", &RenderEnvironment::skyHorizonColor)
        .field("groundColor", &RenderEnvironment::groundColor)
        .field("ambientIntensity", &RenderEnvironment::ambientIntensity)
        .field("fog", &RenderEnvironment::fog)
        .field("fogDensity", &RenderEnvironment::fogDensity)
        .field("fogColor", &RenderEnvironment::fogColor);
}

void RenderEnvironment::onEnable() {
    if (RenderModule* module = engine().module<RenderModule>()) module->addEnvironment(*this);
}

void RenderEnvironment::onDisable() {
    if (RenderModule* module = engine().module<RenderModule>()) module->removeEnvironment(*this);
}

}  // namespace ragbox
