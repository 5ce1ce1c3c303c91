#pragma once
// Replaces a file so that a reader (or the next start after a crash) sees either the whole
// old content or the whole new one: the bytes go to a file beside it, are flushed to the disk,
// and only then renamed over the old name, and the folder is flushed so the rename sticks.
#include <string>
#include <string_view>

namespace ragbox {

class AtomicFile {
public:
    /// Writes `bytes` to `path` as described above; returns an error text or empty. The old
    /// file is untouched when anything fails.
    static std::string write(const std::string& path, std::string_view bytes);
    /// The name the new content is written under before the rename.
    static std::string temporaryPath(const std::string& path);
};

}  // namespace ragbox
