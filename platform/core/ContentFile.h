#pragma once
// The one way content files (scenes, templates, materials, textures, meshes, animator
// controllers, input scripts) are read. Whoever wrote the file may be hostile, so a file is
// read only when it is a regular file: it is opened without blocking (a FIFO would wait for a
// writer for ever), its size is checked before reading (a device such as /dev/zero never
// ends), and a name read from content resolves, links followed, inside the asset root.
// Every failure throws LoadError naming the file.
#include <cstddef>
#include <string>

namespace ragbox {

class ContentFile {
public:
    /// The whole content of the regular file at `path`, at most `maxBytes` long.
    static std::string read(const std::string& path, std::size_t maxBytes);
    /// Throws as read() would, without reading: the file opens and is a regular file within
    /// the cap.
    static void check(const std::string& path, std::size_t maxBytes);
    /// read() of `path` once it resolves inside the folder `root` (both with links followed).
    static std::string readInside(const std::string& root, const std::string& path,
                                  std::size_t maxBytes);
    /// Throws unless `path`, with every link resolved, lies inside `root`.
    static void checkInside(const std::string& root, const std::string& path);
    /// A size in bytes as people read it ("64 MiB", "512 KiB", "100 bytes").
    static std::string sizeText(std::size_t bytes);
};

}  // namespace ragbox
