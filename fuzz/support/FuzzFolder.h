#pragma once
// A private folder for the files one fuzz input stands for (templates, ...), emptied before
// every input so that nothing of one run leaks into the next and findings reproduce.
#include <string>
#include <string_view>

namespace ragbox::fuzz {

class FuzzFolder {
public:
    /// Creates a fresh folder under the system's temporary folder, unique to this process.
    explicit FuzzFolder(std::string_view label);
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::string& path() const { return path_; }
    /// Removes everything inside the folder (the folder stays).
    void clear() const;
    /// Writes `text` to `relativePath` inside the folder, creating its parent folders.
    void write(const std::string& relativePath, std::string_view text) const;

private:
    std::string path_;
};

}  // namespace ragbox::fuzz
