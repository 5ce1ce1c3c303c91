#pragma once
// GL copies of meshes: one vertex array per mesh, uploaded on first draw and again when the
// mesh's version changes; copies of meshes that no longer exist are freed by sweep().
#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlApi.h"

namespace ragbox {

struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    uint64_t version = 0;
    std::weak_ptr<Mesh> source;
};

class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The uploaded mesh, with its vertex array bound by the caller when drawing.
    const GlMesh& get(const std::shared_ptr<Mesh>& mesh);
    /// Frees the copies of meshes that have been destroyed.
    void sweep();

private:
    static void upload(const Mesh& mesh, GlMesh& gl);
    static void release(GlMesh& gl);

    std::unordered_map<const Mesh*, GlMesh> meshes_;
};

}  // namespace ragbox
