/*
 * Keeps vertex arrays and buffers on the GPU for meshes, keyed by the mesh's address. Asking for a
 * mesh uploads it if its entry is new, stale or left by another mesh, and otherwise returns the
 * entry as it is. Entries hold only weak pointers, so the cache does not keep meshes alive; sweep
 * is what removes the dead ones before destruction.
 */
#include "platform/render/gl/GlMeshCache.h"

#include <vector>

namespace ragbox {
namespace {

struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
};

// The position count sets the vertex count. Missing normals point up and missing texture
// coordinates are zero, so shorter arrays are not read past their end.
std::vector<Vertex> interleave(const Mesh& mesh) {
    std::vector<Vertex> out(mesh.vertices.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const Vector3& p = mesh.vertices[i];
        Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2(0);
        out[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}};
    }
    return out;
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [key, gl] : meshes_) release(gl);
}

// The mesh must not be null, since its version is read. The returned reference survives later
// insertions into the map, but not a sweep that erases its entry.
const GlMesh& GlMeshCache::get(const std::shared_ptr<Mesh>& mesh) {
    GlMesh& gl = meshes_[mesh.get()];
    // A new mesh at the address of a freed one is told apart by its weak pointer.
    if (gl.source.lock() != mesh || gl.version != mesh->version()) {
        // A changed version of the same mesh keeps its GL objects and only refills them; a
        // different mesh starts with fresh ones.
        if (gl.vertexArray == 0 || gl.source.lock() != mesh) {
            release(gl);
            glGenVertexArrays(1, &gl.vertexArray);
            glGenBuffers(1, &gl.vertexBuffer);
            glGenBuffers(1, &gl.indexBuffer);
        }
        upload(*mesh, gl);
        gl.version = mesh->version();
        gl.source = mesh;
    }
    return gl;
}

void GlMeshCache::upload(const Mesh& mesh, GlMesh& gl) {
    std::vector<Vertex> vertices = interleave(mesh);
    glBindVertexArray(gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be made while that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          (void*)offsetof(Vertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          (void*)offsetof(Vertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, uv));
    glBindVertexArray(0);
    gl.indexCount = GLsizei(mesh.indices.size());
}

void GlMeshCache::release(GlMesh& gl) {
    if (gl.vertexArray) glDeleteVertexArrays(1, &gl.vertexArray);
    if (gl.vertexBuffer) glDeleteBuffers(1, &gl.vertexBuffer);
    if (gl.indexBuffer) glDeleteBuffers(1, &gl.indexBuffer);
    // Zeroed names keep a second release from deleting anything.
    gl = {};
}

void GlMeshCache::sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ragbox
