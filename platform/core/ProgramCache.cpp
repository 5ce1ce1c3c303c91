#include "platform/core/ProgramCache.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace ragbox {
namespace {

std::string rootFolder() {
    if (const char* own = std::getenv("RAGBOX_CACHE_DIR")) return own;
    // A relative XDG_CACHE_HOME is invalid by the XDG rules and is ignored like an unset one.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && cacheHome[0] == '/') return std::string(cacheHome) + "/ragbox";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.cache/ragbox";
    return {};
}

}  // namespace

const std::string& ProgramCache::buildId() {
    static const std::string id = readBuildId();
    return id;
}

std::string ProgramCache::folder(const std::string& kind) {
    std::string root = rootFolder();
    if (root.empty() || buildId().empty()) return {};
    std::string folder = root + "/" + kind + "/" + buildId();
    forgetOtherBuilds(root + "/" + kind, folder);
    return folder;
}

void ProgramCache::forgetOtherBuilds(const std::string& kindFolder, const std::string& own) {
    // Every build files under its own ID, so each rebuild would leave its files behind for
    // good; the folders of builds that have not run for a day go. Marking our own folder as
    // used keeps another build's clean-up off it.
    namespace fs = std::filesystem;
    std::error_code ignored;
    if (fs::exists(own, ignored))
        fs::last_write_time(own, fs::file_time_type::clock::now(), ignored);
    auto stale = fs::file_time_type::clock::now() - kUnusedFor;
    for (const fs::directory_entry& entry : fs::directory_iterator(kindFolder, ignored)) {
        if (entry.path() == fs::path(own) || !entry.is_directory(ignored)) continue;
        if (entry.last_write_time(ignored) < stale) fs::remove_all(entry.path(), ignored);
    }
}

void ProgramCache::writeFile(const std::string& path,
                             const std::function<void(std::ostream&)>& write) {
    std::error_code ignored;
    std::string temporary = path + "." + std::to_string(getpid()) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        write(out);
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ignored);
            return;
        }
    }
    std::filesystem::rename(temporary, path, ignored);
    if (ignored) std::filesystem::remove(temporary, ignored);
}

}  // namespace ragbox
