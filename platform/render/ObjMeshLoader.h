#pragma once
// Reads meshes from Wavefront OBJ text: v, vt, vn and f lines (polygons are fanned into
// triangles, negative indices count back from the end); other statements are ignored.
// OBJ files are right-handed, as modelling tools write them: X is mirrored on the way in,
// and each face's corners are taken in reverse so that it keeps facing outwards.
#include <memory>
#include <string>

#include "platform/render/Mesh.h"

namespace ragbox {

class ObjMeshLoader {
public:
    /// Largest file read, in bytes.
    static constexpr size_t kMaxFileBytes = 64u << 20;

    /// Parses OBJ text; throws LoadError "FILE:LINE: what" on bad content.
    static std::shared_ptr<Mesh> parse(const std::string& text, const std::string& file);
    /// Reads and parses an OBJ file; throws LoadError naming the file.
    static std::shared_ptr<Mesh> load(const std::string& path);
};

}  // namespace ragbox
