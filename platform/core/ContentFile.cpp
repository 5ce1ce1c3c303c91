/*
 * Opens a content file, inspects the open descriptor and only then reads it into a string,
 * reporting the failures it detects as a LoadError that starts with the path. check() stops after
 * the inspection, while read() goes on to collect the bytes. readInside() first resolves both
 * names and compares them folder by folder, then takes the same route as read(). The size cap is
 * applied twice, to the measured size and again to the bytes as they arrive.
 */
#include "platform/core/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/LoadError.h"

namespace ragbox {
namespace {

namespace fs = std::filesystem;

// Closes the descriptor on every way out, exceptions included.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time, perhaps after the system had given
    // that number to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw LoadError(path + ": " + what);
}

std::string openFailure(int error) {
    switch (error) {
        case ENOENT:
            return "no such file";
        case EACCES:
            return "cannot open the file (permission denied)";
        case ENAMETOOLONG:
            return "the file name is too long";
        case ENOTDIR:
            return "a folder on the way to the file is not a folder";
        case ELOOP:
            return "the file name goes round in links";
        default:
            return std::string("cannot open the file (") + std::strerror(error) + ")";
    }
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Works on the status of the descriptor already open, so the file measured is the one that will be
// read. The type is tested first because st_size is a content length only for some kinds of file.
// A file of exactly maxBytes passes.
void checkRegular(const std::string& path, const struct stat& status, std::size_t maxBytes) {
    if (!S_ISREG(status.st_mode))
        fail(path, std::string("is ") + kindOf(status.st_mode) + ", not a file");
    if (std::size_t(status.st_size) > maxBytes) {
        fail(path, "the file is larger than " + ContentFile::sizeText(maxBytes));
    }
}

// Reads to the end, refusing a file that grew past the cap after it was measured.
std::string readAll(const std::string& path, int fd, std::size_t expected, std::size_t maxBytes) {
    std::string text;
    // The expected size is only a hint to save reallocations; checkRegular() has already held it
    // to the cap, and the loop relies on end of file instead.
    text.reserve(expected);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return text;
        if (got < 0) {
            // A signal interrupted the call before any data arrived, so the read is simply
            // repeated.
            if (errno == EINTR) continue;
            fail(path, std::string("cannot read the file (") + std::strerror(errno) + ")");
        }
        // Tested before appending, so the text never grows past maxBytes. With a cap of 100 and 90
        // bytes held, 10 more are accepted and 11 are refused.
        if (text.size() + std::size_t(got) > maxBytes) {
            fail(path, "the file is larger than " + ContentFile::sizeText(maxBytes));
        }
        text.append(buffer, std::size_t(got));
    }
}

// Compares whole path components rather than characters: /data/assets2/x is not inside
// /data/assets, although the text begins alike. The root itself counts as inside. Both paths must
// be resolved beforehand, as a ".." is compared here like any other name.
bool isInside(const fs::path& root, const fs::path& path) {
    auto rootEnd = root.end();
    // A trailing slash yields an empty last component, which no file below the root would match,
    // so it is left out of the comparison.
    if (!root.empty() && root.filename().empty()) --rootEnd;  // a trailing '/'
    auto [rootAt, pathAt] = std::mismatch(root.begin(), rootEnd, path.begin(), path.end());
    return rootAt == rootEnd;
}

}  // namespace

void ContentFile::check(const std::string& path, std::size_t maxBytes) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) fail(path, openFailure(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) fail(path, openFailure(errno));
    checkRegular(path, status, maxBytes);
}

std::string ContentFile::read(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer. A regular
    // file ignores the flag.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) fail(path, openFailure(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) fail(path, openFailure(errno));
    checkRegular(path, status, maxBytes);
    return readAll(path, file.get(), std::size_t(status.st_size), maxBytes);
}

std::string ContentFile::readInside(const std::string& root, const std::string& path,
                                    std::size_t maxBytes) {
    checkInside(root, path);
    return read(path, maxBytes);
}

void ContentFile::checkInside(const std::string& root, const std::string& path) {
    std::error_code error;
    // The weak form resolves the part of the path that exists and tidies the rest, so a missing
    // file is not refused here but later, when it is opened.
    const fs::path resolvedRoot = fs::weakly_canonical(fs::absolute(root, error), error);
    if (error) fail(path, "the asset folder " + root + " cannot be resolved");
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error) fail(path, openFailure(error.value()));
    if (!isInside(resolvedRoot, resolved)) {
        fail(path, "resolves to " + resolved.string() + ", outside the asset folder " +
                       resolvedRoot.string());
    }
}

// Uses the largest unit that divides the size exactly, so nothing is rounded: 3145728 gives "3
// MiB", 65536 gives "64 KiB" and 1536 stays "1536 bytes".
std::string ContentFile::sizeText(std::size_t bytes) {
    if (bytes >= (std::size_t(1) << 20) && bytes % (std::size_t(1) << 20) == 0) {
        return std::to_string(bytes >> 20) + " MiB";
    }
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace ragbox
