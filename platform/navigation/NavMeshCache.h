#pragma once
// Navigation meshes kept on disk between runs: a fresh process loading a level it has loaded
// before reads the Detour tile instead of running Recast again. A tile is filed under
// everything it is built from (the level triangles, their walkable marks and the agent
// settings, kept whole in the file and compared byte for byte) in the folder of this build
// (ProgramCache), so a file is only read back for the very same input and code. A file that
// does not match, is cut off or fails its checksum is a miss: the mesh is built and the file
// written again.
#include <string>
#include <vector>

#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshSettings.h"

namespace ragbox {

class NavMeshCache {
public:
    /// A cache in ProgramCache::folder("navigation"), or in `folder` (empty: keeps nothing).
    NavMeshCache();
    explicit NavMeshCache(std::string folder) : folder_(std::move(folder)) {}

    /// The bytes a mesh is built from, which name its file.
    static std::string inputOf(const NavMeshGeometry& geometry, const NavMeshSettings& settings);

    /// The tile stored for `input`, or empty.
    std::vector<unsigned char> load(const std::string& input) const;
    /// Keeps `tile` for `input`; failures (a read-only disk) are ignored.
    void store(const std::string& input, const unsigned char* tile, int size) const;

private:
    std::string pathOf(const std::string& input) const;

    std::string folder_;
};

}  // namespace ragbox
