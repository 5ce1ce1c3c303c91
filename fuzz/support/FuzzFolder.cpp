/*
 * Keeps one scratch folder per label and process: the constructor makes it empty, clear and write
 * refill it for each input, and the destructor removes it.
 */
#include "fuzz/support/FuzzFolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace ragbox::fuzz {

namespace fs = std::filesystem;

FuzzFolder::FuzzFolder(std::string_view label) {
    path_ = (fs::temp_directory_path() /
             ("ragbox-fuzz-" + std::string(label) + "-" + std::to_string(::getpid())))
                .string();
    // A process id can be reused, so files of an earlier run may still be here.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

FuzzFolder::~FuzzFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void FuzzFolder::clear() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
        fs::remove_all(entry.path());
    }
}

void FuzzFolder::write(const std::string& relativePath, std::string_view text) const {
    const fs::path file = fs::path(path_) / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw std::runtime_error("cannot write the fuzz file " + file.string());
}

}  // namespace ragbox::fuzz
