#pragma once
// Fills every pixel the world left empty with the sky gradient and the sun's glow. Drawn
// after the opaque world at the far plane, so covered pixels cost nothing.
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlProgram.h"

namespace ragbox {

struct GlFrameLighting;

class GlSkyPass {
public:
    GlSkyPass();
    ~GlSkyPass();
    GlSkyPass(const GlSkyPass&) = delete;
    GlSkyPass& operator=(const GlSkyPass&) = delete;

    void draw(const Matrix4& viewProjection, const GlFrameLighting& lighting);

private:
    GlProgram program_;
    GLuint vertexArray_ = 0;
};

}  // namespace ragbox
