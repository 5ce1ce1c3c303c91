/*
 * Handles a renderer's material ownership, its world box and its registration with the render
 * module. One flag records whether the held material is the renderer's own, and it decides whether
 * material() must clone first.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/RenderModule.h"

namespace ragbox {

void Renderer::describe(TypeBuilder<Renderer>& t) {
    // Going through the setter rather than the field means a loaded material counts as shared.
    t.property("material", &Renderer::sharedMaterial, &Renderer::setSharedMaterial)
        .field("castShadows", &Renderer::castShadows)
        .field("receiveShadows", &Renderer::receiveShadows);
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (!ownsMaterial_) {
        material_ =
            material_ ? material_->clone() : std::make_shared<Material>("Default (Instance)");
        ownsMaterial_ = true;
    }
    return material_;
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Assigning null leaves the flag off, so the next material() call makes a fresh default
    // instead of returning null.
    ownsMaterial_ = material_ != nullptr;
}

Bounds Renderer::bounds() const {
    Bounds local = localBounds();
    return boundsInWorldSpace() ? local : local.transformed(transform().localToWorldMatrix());
}

void Renderer::onEnable() {
    if (RenderModule* module = engine().module<RenderModule>()) module->addRenderer(*this);
}

void Renderer::onDisable() {
    if (RenderModule* module = engine().module<RenderModule>()) module->removeRenderer(*this);
}

}  // namespace ragbox
