#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/RenderModule.h"

namespace ragbox {

void Light::describe(TypeBuilder<Light>& t) {
    t.field("lightType", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("shadows", &Light::shadows)
        .field("shadowStrength", &Light::shadowStrength);
}

void Light::onEnable() {
    if (RenderModule* module = engine().module<RenderModule>()) module->addLight(*this);
}

void Light::onDisable() {
    if (RenderModule* module = engine().module<RenderModule>()) module->removeLight(*this);
}

}  // namespace ragbox
