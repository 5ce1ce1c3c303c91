#pragma once
// Draws every visible line renderer in one call: each segment becomes a band turned to face
// the camera, its width and colour blended along the line.
#include <vector>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlParticlePass.h"
#include "platform/render/gl/GlProgram.h"

namespace ragbox {

class LineRenderer;

class GlLinePass {
public:
    GlLinePass();
    ~GlLinePass();
    GlLinePass(const GlLinePass&) = delete;
    GlLinePass& operator=(const GlLinePass&) = delete;

    /// Returns the number of draw calls (0 or 1).
    int draw(const std::vector<LineRenderer*>& lines, const GlEye& eye,
             const GlFrameLighting& lighting);

private:
    struct Vertex {
        Vector3 position;
        Vector4 color;
    };
    void addLine(const LineRenderer& line, const Vector3& eye);
    void addSegment(const Vector3& a, const Vector3& b, float widthA, float widthB,
                    const Vector4& colorA, const Vector4& colorB, const Vector3& eye);

    GlProgram program_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace ragbox
