#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards, and the
// whole-file reads and writes that tests do in it.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace ragbox::test {

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/ragbox-test-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    /// `name` inside the folder; folders in `name` are not made (a test may want them missing).
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    /// `name` inside the folder, with the folders in `name` made.
    std::string fileWithFolders(const std::string& name) const {
        std::filesystem::path path = std::filesystem::path(path_) / name;
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        return path.string();
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// The whole content of the file at `path` ("" if it cannot be read).
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace ragbox::test
