#pragma once
// The framebuffers of a frame: the 3D scene (multisampled when anti-aliasing asks for it,
// at the quality level's render scale), its resolved colour, the output image at window
// size that post-processing and the UI draw into (and screenshots read), and the sun's
// shadow map. Each is rebuilt only when its size or sample count changes.
#include "platform/render/gl/GlApi.h"

namespace ragbox {

class GlRenderTargets {
public:
    GlRenderTargets() = default;
    ~GlRenderTargets();
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    /// Sizes the scene and output buffers; `samples` 0 means no multisampling.
    void ensure(int outputWidth, int outputHeight, float renderScale, int samples);
    /// Sizes the shadow map; 0 frees it.
    void ensureShadowMap(int size);

    /// Where the 3D scene is drawn.
    GLuint sceneFramebuffer() const { return multisampled_ ? msaaFramebuffer_ : sceneFramebuffer_; }
    /// Copies the multisampled scene into sceneTexture() (nothing to do without MSAA).
    void resolve() const;
    GLuint sceneTexture() const { return sceneColor_; }
    int sceneWidth() const { return sceneWidth_; }
    int sceneHeight() const { return sceneHeight_; }
    int samples() const { return multisampled_ ? samples_ : 0; }

    GLuint outputFramebuffer() const { return outputFramebuffer_; }
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }

    GLuint shadowFramebuffer() const { return shadowFramebuffer_; }
    GLuint shadowTexture() const { return shadowDepth_; }
    int shadowSize() const { return shadowSize_; }

private:
    void buildScene();
    void buildOutput();
    void releaseScene();
    void releaseOutput();
    void releaseShadow();

    int outputWidth_ = 0, outputHeight_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0;
    int samples_ = 0;
    bool multisampled_ = false;
    GLuint sceneFramebuffer_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    GLuint msaaFramebuffer_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    GLuint outputFramebuffer_ = 0, outputColor_ = 0;
    GLuint shadowFramebuffer_ = 0, shadowDepth_ = 0;
    int shadowSize_ = 0;
};

}  // namespace ragbox
