/*
 * Makes, resizes and frees the GL framebuffers a frame is drawn through. The ensure calls compare
 * the wanted sizes with the stored ones and rebuild just the group that changed, releasing its old
 * objects first. The multisampled scene cannot be sampled as an ordinary texture, so resolve() has
 * to run between drawing the scene and reading its colour. Building leaves framebuffer 0 bound, so
 * callers size the targets first and bind the one they draw into afterwards.
 */
#include "platform/render/gl/GlRenderTargets.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/render/gl/GlDriverCall.h"

namespace ragbox {
namespace {

GLuint colorTexture(int width, int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // With no mipmaps uploaded, the default minifying filter would leave the texture incomplete;
    // linear also smooths the picture when it is drawn at another size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

GLuint renderbuffer(GLenum format, int width, int height, int samples) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    // Attachments of one framebuffer must agree on their sample count, so colour and depth are
    // made with the same value.
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return id;
}

// Looks at the framebuffer that is bound at the time, so it has to run after the attachments are
// made and before anything else is bound.
void checkComplete(const char* what) {
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(std::string("the ") + what +
                                 " framebuffer is incomplete (status " + std::to_string(status) +
                                 ")");
    }
}

// Zeroing the name lets a release run twice, or before anything was built, without harm; the two
// helpers below do the same.
void deleteFramebuffer(GLuint& id) {
    if (id) glDeleteFramebuffers(1, &id);
    id = 0;
}

void deleteTexture(GLuint& id) {
    if (id) glDeleteTextures(1, &id);
    id = 0;
}

void deleteRenderbuffer(GLuint& id) {
    if (id) glDeleteRenderbuffers(1, &id);
    id = 0;
}

}  // namespace

GlRenderTargets::~GlRenderTargets() {
    releaseScene();
    releaseOutput();
    releaseShadow();
}

// Scene size is the output size times the scale, rounded and at least 1: 1281 x 720 at 0.75 gives
// 961 x 540. Output and scene are compared separately, so a new scale or sample count leaves the
// output image alone.
void GlRenderTargets::ensure(int outputWidth, int outputHeight, float renderScale, int samples) {
    outputWidth = std::max(outputWidth, 1);
    outputHeight = std::max(outputHeight, 1);
    int sceneWidth = std::max(1, int(std::lround(outputWidth * renderScale)));
    int sceneHeight = std::max(1, int(std::lround(outputHeight * renderScale)));
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The clamped count is what gets stored and compared. With a limit of 8, a request for 16
    // becomes 8 on each call and causes no rebuild.
    samples = std::min(samples, int(maxSamples));
    if (outputWidth != outputWidth_ || outputHeight != outputHeight_) {
        outputWidth_ = outputWidth;
        outputHeight_ = outputHeight;
        buildOutput();
    }
    if (sceneWidth != sceneWidth_ || sceneHeight != sceneHeight_ || samples != samples_ ||
        !sceneFramebuffer_) {
        sceneWidth_ = sceneWidth;
        sceneHeight_ = sceneHeight;
        samples_ = samples;
        buildScene();
    }
}

// The single-sampled framebuffer is built in both cases: without multisampling the scene is drawn
// straight into it, which is why it has a depth buffer, and with it this is where resolve() copies
// to. A count of 1 is treated as no multisampling.
void GlRenderTargets::buildScene() {
    releaseScene();
    glGenFramebuffers(1, &sceneFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
    sceneColor_ = colorTexture(sceneWidth_, sceneHeight_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
    sceneDepth_ = renderbuffer(GL_DEPTH_COMPONENT24, sceneWidth_, sceneHeight_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
    checkComplete("scene");
    multisampled_ = samples_ > 1;
    if (multisampled_) {
        glGenFramebuffers(1, &msaaFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
        msaaColor_ = renderbuffer(GL_RGBA8, sceneWidth_, sceneHeight_, samples_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  msaaColor_);
        msaaDepth_ = renderbuffer(GL_DEPTH_COMPONENT24, sceneWidth_, sceneHeight_, samples_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
        checkComplete("multisampled scene");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderTargets::buildOutput() {
    releaseOutput();
    glGenFramebuffers(1, &outputFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer_);
    outputColor_ = colorTexture(outputWidth_, outputHeight_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, outputColor_, 0);
    checkComplete("output");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderTargets::ensureShadowMap(int size) {
    // The size is the only key, so asking again for the same map costs nothing and keeps its
    // contents.
    if (size == shadowSize_) return;
    releaseShadow();
    shadowSize_ = size;
    if (size <= 0) return;
    glGenTextures(1, &shadowDepth_);
    glBindTexture(GL_TEXTURE_2D, shadowDepth_);
    // Unsigned integers: the only type OpenGL ES 3 (WebGL 2) takes for a 24-bit depth texture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a depth comparison instead of the depth: 1 where the
    // reference is less than or equal to the stored value, 0 where something nearer the light
    // covers it. Linear filtering may then blend neighbouring results into a softer edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowDepth_, 0);
    const GLenum noColour = GL_NONE;  // glDrawBuffer (singular) is not in OpenGL ES 3
    // There is no colour attachment, and GL 3.3 calls a framebuffer incomplete when its draw or
    // read buffer names a missing one.
    glDrawBuffers(1, &noColour);
    glReadBuffer(GL_NONE);
    checkComplete("shadow");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderTargets::resolve() const {
    if (!multisampled_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneFramebuffer_);
    GlDriverCall blit;
    // Source and target rectangles are equal because a multisampled blit cannot scale. Only colour
    // is copied, so the depth in the single-sampled framebuffer is not valid after this.
    glBlitFramebuffer(0, 0, sceneWidth_, sceneHeight_, 0, 0, sceneWidth_, sceneHeight_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderTargets::releaseScene() {
    deleteFramebuffer(sceneFramebuffer_);
    deleteTexture(sceneColor_);
    deleteRenderbuffer(sceneDepth_);
    deleteFramebuffer(msaaFramebuffer_);
    deleteRenderbuffer(msaaColor_);
    deleteRenderbuffer(msaaDepth_);
    multisampled_ = false;
}

void GlRenderTargets::releaseOutput() {
    deleteFramebuffer(outputFramebuffer_);
    deleteTexture(outputColor_);
}

void GlRenderTargets::releaseShadow() {
    deleteFramebuffer(shadowFramebuffer_);
    deleteTexture(shadowDepth_);
}

}  // namespace ragbox
