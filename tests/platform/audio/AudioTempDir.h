#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace ragbox::test {

class AudioTempDir {
public:
    AudioTempDir() {
        char pattern[] = "/tmp/ragbox-audio-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    AudioTempDir(const AudioTempDir&) = delete;
    AudioTempDir& operator=(const AudioTempDir&) = delete;
    ~AudioTempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    /// `name` inside the folder, with its parent folders made.
    std::string file(const std::string& name) const {
        std::filesystem::path path = std::filesystem::path(path_) / name;
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        return path.string();
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace ragbox::test
