/*
 * Draws lists of mesh instances by copying all their instance data into one buffer and then
 * issuing an instanced call for each run of compatible neighbours. The lit path picks a program,
 * texture and render state per run, while the depth path uses one program and splits on the mesh
 * alone. Both share the staging list, the instance buffer and the triangle counter, and both
 * replace the buffer's contents on every draw. The caller sets the frame's uniforms on the
 * programs beforehand.
 */
#include "platform/render/gl/GlMeshPass.h"

#include "platform/render/gl/GlDriverCall.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlTextureCache.h"

namespace ragbox {
namespace {

constexpr GLuint kFirstInstanceAttribute = 3;
// An instance is ten vectors, so it fills attributes 3 to 12, after the mesh's own position,
// normal and texture coordinates.
constexpr GLuint kInstanceAttributes = sizeof(GlMeshInstance) / sizeof(Vector4);

// The length of the run of draws from `first` that can share one instanced call.
size_t runLength(const std::vector<GlMeshDraw>& draws, size_t first) {
    // Only neighbours are joined, so the list's order decides the number of calls: meshes A, A, B,
    // A take three.
    size_t end = first + 1;
    while (end < draws.size() && draws[end].sameBatch(draws[first])) ++end;
    return end - first;
}

}  // namespace

GlMeshPass::GlMeshPass()
    : depth_("shadow", shaders::shadowVertex().c_str(), shaders::shadowFragment().c_str()) {
    glGenBuffers(1, &instanceBuffer_);
}

GlMeshPass::~GlMeshPass() {
    glDeleteBuffers(1, &instanceBuffer_);
}

void GlMeshPass::upload(const std::vector<GlMeshDraw>& draws) {
    staging_.clear();
    staging_.reserve(draws.size());
    for (const GlMeshDraw& d : draws) staging_.push_back(d.instance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Orphaning the old storage lets the driver keep drawing from it while we refill.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(staging_.size() * sizeof(GlMeshInstance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(staging_.size() * sizeof(GlMeshInstance)),
                    staging_.data());
}

// Points the bound vertex array at the run that starts at `first`, so instance 0 of the call reads
// that entry. The mesh's vertex array must be bound already, because these settings are stored in
// it.
void GlMeshPass::bindInstances(size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        GLuint location = kFirstInstanceAttribute + i;
        // For the run starting at draw 5, the third vector lies at 5 * 160 + 2 * 16 = 832 bytes.
        size_t offset = first * sizeof(GlMeshInstance) + i * sizeof(Vector4);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(GlMeshInstance),
                              (void*)offset);
        // Steps the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
}

void GlMeshPass::applyState(const GlMeshDraw& draw) {
    // A decal is blended whatever its render mode says.
    bool blended =
        draw.decal || draw.mode == RenderMode::Transparent || draw.mode == RenderMode::Additive;
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA,
                    draw.mode == RenderMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    if (draw.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    if (draw.decal) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Negative offsets pull the decal towards the viewer in depth, so it does not flicker
        // against the surface it lies on.
        glPolygonOffset(-1.0f, -4.0f);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

void GlMeshPass::resetState() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

int GlMeshPass::drawLit(const std::vector<GlMeshDraw>& draws, GlMeshCache& meshes,
                        GlTextureCache& textures) {
    if (draws.empty()) return 0;
    upload(draws);
    int calls = 0;
    const GlProgram* inUse = nullptr;
    for (size_t first = 0; first < draws.size();) {
        size_t count = runLength(draws, first);
        const GlMeshDraw& draw = draws[first];
        GlProgram& program = lit_.get(draw.cutsOut(), draw.glossy());
        // Neighbouring runs often differ in mesh or texture only, so the program is switched just
        // when it changes.
        if (&program != inUse) {
            program.use();
            program.set("uTexture", 0);
            inUse = &program;
        }
        // Fetched before the vertex array is bound, as an upload inside the cache leaves none
        // bound.
        const GlMesh& mesh = meshes.get(draw.mesh);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures.get(draw.texture));
        applyState(draw);
        glBindVertexArray(mesh.vertexArray);
        bindInstances(first);
        {
            GlDriverCall draw;
            glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                    GLsizei(count));
        }
        // Three indices make a triangle, so 36 indices drawn 10 times add 120.
        triangles_ += int64_t(mesh.indexCount / 3) * int64_t(count);
        ++calls;
        first += count;
    }
    glBindVertexArray(0);
    // The last run may have been blended or a decal, and its state must not leak into later
    // passes.
    resetState();
    return calls;
}

// Sets no blending, culling or depth state of its own, so whatever the caller has set applies.
int GlMeshPass::drawDepth(const std::vector<GlMeshDraw>& draws, GlMeshCache& meshes) {
    if (draws.empty()) return 0;
    upload(draws);
    depth_.use();
    int calls = 0;
    for (size_t first = 0; first < draws.size();) {
        // Depth needs only the mesh: runs ignore texture and material.
        size_t end = first + 1;
        while (end < draws.size() && draws[end].mesh == draws[first].mesh) ++end;
        const GlMesh& mesh = meshes.get(draws[first].mesh);
        glBindVertexArray(mesh.vertexArray);
        bindInstances(first);
        {
            GlDriverCall draw;
            glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                    GLsizei(end - first));
        }
        triangles_ += int64_t(mesh.indexCount / 3) * int64_t(end - first);
        ++calls;
        first = end;
    }
    glBindVertexArray(0);
    return calls;
}

}  // namespace ragbox
