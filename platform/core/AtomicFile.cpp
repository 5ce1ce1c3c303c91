/*
 * Writes a file in full under a temporary name in the target's own folder, then renames it into
 * place. Being in the same folder keeps both names on one file system, which rename() needs.
 * Errors come back as text, and the first one wins.
 */
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace ragbox {
namespace {

// Reads errno, so it must be called before another system call can change it.
std::string failure(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write() may take only part of the bytes: if 4096 of 10000 go out, the loop continues
        // with the remaining 5904.
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Without this the rename may still be only in memory when the power goes.
void syncFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string AtomicFile::temporaryPath(const std::string& path) {
    // The process ID keeps two processes from sharing a temporary file.
    return path + "." + std::to_string(::getpid()) + ".part";
}

std::string AtomicFile::write(const std::string& path, std::string_view bytes) {
    const std::string temporary = temporaryPath(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failure("cannot write", temporary);
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // The text is made before close(), which may overwrite errno.
    std::string error = ok ? std::string() : failure("writing failed:", temporary);
    if (::close(fd) != 0 && error.empty()) error = failure("writing failed:", temporary);
    if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = failure("cannot rename the new file over", path);
    }
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    syncFolder(path);
    return {};
}

}  // namespace ragbox
