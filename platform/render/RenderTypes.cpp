/*
 * Registers each render component under its type name together with its base type. Core types go
 * first, and Renderer goes before the four types that name it as their base.
 * RenderModule::install() runs this before it checks for an existing module, so a repeated install
 * repeats the registration too.
 */
#include "platform/render/RenderTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Decal.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSizeMultiplier.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderEnvironment.h"

namespace ragbox {

void registerRenderTypes() {
    registerCoreTypes();
    registerType<Camera, Component>("Camera");
    registerType<Renderer, Component>("Renderer");
    registerType<MeshRenderer, Renderer>("MeshRenderer");
    registerType<Decal, Renderer>("Decal");
    registerType<LineRenderer, Renderer>("LineRenderer");
    registerType<ParticleSystem, Renderer>("ParticleSystem");
    registerType<ParticleSizeMultiplier, Component>("ParticleSizeMultiplier");
    registerType<Light, Component>("Light");
    registerType<RenderEnvironment, Component>("RenderEnvironment");
}

}  // namespace ragbox
