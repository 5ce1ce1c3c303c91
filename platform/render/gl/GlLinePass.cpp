/*
 * Builds camera-facing triangles for a list of lines on the CPU and draws them with a single call.
 * Each draw empties the shared vertex list, lets every line append its segments in world space,
 * then uploads the list and blends it over the scene. The triangles depend on the eye position, so
 * they are rebuilt for each draw rather than kept.
 */
#include "platform/render/gl/GlLinePass.h"

#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/gl/GlDriverCall.h"
#include "platform/render/gl/GlFrameLighting.h"
#include "platform/render/gl/GlShaders.h"

namespace ragbox {
namespace {

Vector4 rgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

GlLinePass::GlLinePass()
    : program_("lines", shaders::lineVertex().c_str(), shaders::lineFragment().c_str()) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          (void*)offsetof(Vertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, color));
    glBindVertexArray(0);
}

// Deleting GL objects needs the context that created them to be current.
GlLinePass::~GlLinePass() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlLinePass::addSegment(const Vector3& a, const Vector3& b, float widthA, float widthB,
                            const Vector4& colorA, const Vector4& colorB, const Vector3& eye) {
    Vector3 along = b - a;
    // The cross product is at right angles to both the segment and the view towards its midpoint,
    // so the band shows its full width to the eye.
    Vector3 side = glm::cross(along, eye - (a + b) * 0.5f);
    float length = glm::length(side);
    // The product vanishes when both ends coincide or the eye lies on the segment's line. There is
    // no sideways direction then, and dividing would give NaN, so the segment is left out.
    if (length < 1e-12f) return;
    side /= length;
    Vector3 a0 = a - side * widthA * 0.5f, a1 = a + side * widthA * 0.5f;
    Vector3 b0 = b - side * widthB * 0.5f, b1 = b + side * widthB * 0.5f;
    vertices_.insert(
        vertices_.end(),
        {{a0, colorA}, {b0, colorB}, {b1, colorB}, {a0, colorA}, {b1, colorB}, {a1, colorA}});
}

void GlLinePass::addLine(const LineRenderer& line, const Vector3& eye) {
    const auto& points = line.positions();
    size_t n = points.size();
    if (n < 2) return;
    // The transform moves the points only; widths are used as they are, whatever its scale.
    Matrix4 world = line.useWorldSpace ? Matrix4(1) : line.transform().localToWorldMatrix();
    Color tint = line.sharedMaterial() ? line.sharedMaterial()->color() : Color{};
    Vector4 tintV = rgba(tint);
    // Four points make three segments, or four when looped, where the modulo below joins point 3
    // back to point 0.
    size_t segments = line.loop ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        // Progress counts segments, not length: the second of four runs from 0.25 to 0.5 however
        // long it is. Each segment ends on the values the next one starts with, so width and
        // colour do not jump.
        float t0 = float(i) / float(segments), t1 = float(i + 1) / float(segments);
        Vector3 a(world * Vector4(points[i], 1)), b(world * Vector4(points[(i + 1) % n], 1));
        float w0 = glm::mix(line.startWidth, line.endWidth, t0) * line.widthMultiplier;
        float w1 = glm::mix(line.startWidth, line.endWidth, t1) * line.widthMultiplier;
        Vector4 c0 = glm::mix(rgba(line.startColor), rgba(line.endColor), t0) * tintV;
        Vector4 c1 = glm::mix(rgba(line.startColor), rgba(line.endColor), t1) * tintV;
        addSegment(a, b, w0, w1, c0, c1, eye);
    }
}

int GlLinePass::draw(const std::vector<LineRenderer*>& lines, const GlEye& eye,
                     const GlFrameLighting& lighting) {
    vertices_.clear();
    for (const LineRenderer* line : lines) addLine(*line, eye.position);
    if (vertices_.empty()) return 0;
    program_.use();
    program_.set("uViewProjection", eye.viewProjection);
    lighting.apply(program_, eye.position);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended bands write no depth, so they cannot hide what is drawn behind them later.
    glDepthMask(GL_FALSE);
    // A band is a flat sheet that must show whichever way its triangles wind.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    {
        GlDriverCall draw;
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    }
    glBindVertexArray(0);
    // Puts back the same state that GlMeshPass::resetState leaves.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    return 1;
}

}  // namespace ragbox
