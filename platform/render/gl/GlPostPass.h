#pragma once
// Copies the 3D image into the output at window size, scaling it up when the quality
// level renders at a lower resolution, with FXAA when the level asks for it.
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlProgram.h"

namespace ragbox {

class GlPostPass {
public:
    GlPostPass();
    ~GlPostPass();
    GlPostPass(const GlPostPass&) = delete;
    GlPostPass& operator=(const GlPostPass&) = delete;

    /// Draws `image` (of `imageWidth` x `imageHeight`) over the bound framebuffer.
    void draw(GLuint image, int imageWidth, int imageHeight, bool fxaa);

private:
    GlProgram copy_;
    GlProgram fxaa_;
    GLuint vertexArray_ = 0;
};

}  // namespace ragbox
