#pragma once
// The render layer's part of every frame, with or without a window: it keeps the enabled
// cameras, renderers, lights and environments, advances particle systems in the animation
// step, and runs the visibility step (frustum tests of every renderer against every enabled
// camera, then became-visible and became-invisible calls). The GL renderer, when a context
// exists, draws from these lists.
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/render/Frustum.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldBoundsCache.h"

namespace ragbox {

class Engine;
class Camera;
class Light;
class RenderEnvironment;

class RenderModule : public EngineModule {
public:
    explicit RenderModule(Engine& engine) : engine_(engine) {}

    /// Adds the module to `engine` (registering the render types) and returns it.
    static RenderModule& install(Engine& engine);
    Engine& engine() const { return engine_; }

    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);
    void addRenderer(Renderer& renderer);
    void removeRenderer(Renderer& renderer);
    void addLight(Light& light);
    void removeLight(Light& light);
    void addEnvironment(RenderEnvironment& environment);
    void removeEnvironment(RenderEnvironment& environment);

    /// See Camera::main.
    Camera* mainCamera() const;
    Camera* currentCamera() const;
    /// Set by the GL renderer while it draws each camera.
    void setCurrentCamera(Camera* camera);
    std::vector<Camera*> camerasInDrawingOrder() const;
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Light*>& lights() const { return lights_; }
    /// The first enabled environment, or null (the defaults apply).
    RenderEnvironment* environment() const;
    /// The sun: the brightest enabled directional light, or null.
    Light* sun() const;

    void animate(float deltaSeconds) override;
    void updateVisibility() override;
    void endFrame() override;

private:
    void dispatchVisibility(Renderer& renderer, bool visible);
    /// Whether any of `views` sees the renderer at `slot`.
    bool seenBy(const std::vector<std::pair<Frustum, LayerMask>>& views, bool everyLayer,
                size_t slot);

    Engine& engine_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    WorldBoundsCache worldBounds_;  // same slots as renderers_
    std::vector<Light*> lights_;
    std::vector<RenderEnvironment*> environments_;
    // Renderers switched off while seen: told they became invisible at the next visibility
    // step, outside the disable call that removed them.
    std::vector<Ref<Renderer>> leftWhileVisible_;
    Ref<Camera> current_;
};

}  // namespace ragbox
