#pragma once
// Draws lists of mesh instances, one instanced call per run of instances that share mesh,
// texture and render state: lit into the scene, or depth only into the shadow map.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlLitPrograms.h"
#include "platform/render/gl/GlMeshDraw.h"
#include "platform/render/gl/GlProgram.h"

namespace ragbox {

class GlMeshCache;
class GlTextureCache;

class GlMeshPass {
public:
    GlMeshPass();
    ~GlMeshPass();
    GlMeshPass(const GlMeshPass&) = delete;
    GlMeshPass& operator=(const GlMeshPass&) = delete;

    /// The lit programs, for the caller to choose the frame's features and set camera, light
    /// and shadow uniforms on.
    GlLitPrograms& litPrograms() { return lit_; }
    GlProgram& depthProgram() { return depth_; }

    /// Draws `draws` in order with the lit program (which the caller has set up), choosing
    /// blending, depth writes, culling and depth offset from each run's render mode.
    /// Returns the number of draw calls.
    int drawLit(const std::vector<GlMeshDraw>& draws, GlMeshCache& meshes,
                GlTextureCache& textures);
    /// Draws `draws` into the bound depth buffer with the depth program. Returns draw calls.
    int drawDepth(const std::vector<GlMeshDraw>& draws, GlMeshCache& meshes);
    /// Triangles sent to the driver by both kinds of draw since the last call, which clears it.
    int64_t takeTriangles() { return std::exchange(triangles_, 0); }

private:
    void upload(const std::vector<GlMeshDraw>& draws);
    void bindInstances(size_t first) const;
    static void applyState(const GlMeshDraw& draw);
    static void resetState();

    GlLitPrograms lit_;
    GlProgram depth_;
    GLuint instanceBuffer_ = 0;
    std::vector<GlMeshInstance> staging_;
    int64_t triangles_ = 0;
};

}  // namespace ragbox
