#pragma once
// The GL 3.3 renderer: an engine module that exists only while a GL context is current (a
// window, or the offscreen context of --screenshot). In the render step it draws every
// enabled camera in depth order into the output image: the sun's shadow map, lit opaque
// meshes in instanced batches, the sky, decals, see-through meshes, particles and lines,
// then anti-aliasing and scaling per the quality level.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/render/gl/GlDrawCollector.h"
#include "platform/render/gl/GlFrameLighting.h"
#include "platform/render/gl/GlLinePass.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlMeshPass.h"
#include "platform/render/gl/GlParticlePass.h"
#include "platform/render/gl/GlPostPass.h"
#include "platform/render/gl/GlRenderTargets.h"
#include "platform/render/gl/GlShadowFit.h"
#include "platform/render/gl/GlSkyPass.h"
#include "platform/render/gl/GlTextureCache.h"

namespace ragbox {

class Camera;
class QualitySettings;
class RenderModule;

/// What the last frame did, for tests, benchmarks and the debug overlay.
struct GlFrameStats {
    int drawCalls = 0;
    /// Mesh triangles sent to the driver, the shadow map's included.
    int64_t triangles = 0;
    int cameras = 0;
    int shadowMapSize = 0;
    int msaaSamples = 0;
    bool fxaa = false;
    int sceneWidth = 0;
    int sceneHeight = 0;
};

class GlRenderer : public EngineModule {
public:
    /// Needs a current GL 3.3 context; throws std::runtime_error when the programs or
    /// buffers cannot be made.
    explicit GlRenderer(RenderModule& scene);
    ~GlRenderer() override;

    /// The size of the output image in pixels (the window's drawable size).
    void setOutputSize(int width, int height);
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }
    /// Whether the render step draws (headless screenshots draw only their last frame).
    void setDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return drawing_; }

    void render() override;
    /// Draws the scene as it stands into the output image now.
    void drawFrame();
    /// The framebuffer holding the finished image, which the UI draws over.
    GLuint outputFramebuffer() const { return targets_.outputFramebuffer(); }
    /// The finished image as RGBA8 rows, top row first.
    std::vector<uint8_t> readOutput() const;
    /// Writes the finished image as a PNG; false with `error` set on failure.
    bool saveScreenshot(const std::string& path, std::string& error) const;
    /// The GL texture of `texture`, uploading it if needed (for ImGui images).
    GLuint textureId(const std::shared_ptr<Texture2D>& texture) { return textures_.get(texture); }
    const GlFrameStats& stats() const { return stats_; }
    /// Draws `renderers` (which need not be in the scene: a template's) lit by the scene's
    /// lights, without shadows, through `viewProjection` from `eye`, into a square of `size`
    /// pixels of its own; RGBA8 rows, top row first, the background transparent.
    std::vector<uint8_t> drawThumbnail(const std::vector<Renderer*>& renderers,
                                       const Matrix4& viewProjection, const Vector3& eye, int size);

private:
    void applyQuality();
    void drawShadows(const Camera& camera);
    void drawCamera(Camera& camera);
    void clearFor(const Camera& camera);
    void setUpLitPrograms(const Camera& camera);
    void setUpLitPrograms(const Matrix4& viewProjection, const Vector3& eye, bool shadows);

    RenderModule& scene_;
    const QualitySettings& quality_;  // the engine's
    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlRenderTargets targets_;
    GlMeshPass meshPass_;
    GlSkyPass skyPass_;
    GlParticlePass particlePass_;
    GlLinePass linePass_;
    GlPostPass postPass_;
    GlDrawCollector collector_;
    GlViewDraws viewDraws_;
    std::vector<GlMeshDraw> casters_;
    GlFrameLighting lighting_;
    GlShadowFit shadow_;
    bool shadowsOn_ = false;
    GlFrameStats stats_;
    int outputWidth_ = 1280;
    int outputHeight_ = 720;
    bool drawing_ = true;
    uint64_t framesDrawn_ = 0;
};

}  // namespace ragbox
