#include "platform/core/ProgramCache.h"

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace ragbox {
namespace {

/// The GNU build ID of the object this code is linked into, as hex, or empty.
std::string buildIdOfThisProgram() {
    struct Search {
        uintptr_t address;
        std::string id;
    } search{reinterpret_cast<uintptr_t>(&buildIdOfThisProgram), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& s = *static_cast<Search*>(data);
            bool mine = false;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& h = info->dlpi_phdr[i];
                uintptr_t start = info->dlpi_addr + h.p_vaddr;
                if (h.p_type == PT_LOAD && s.address >= start && s.address < start + h.p_memsz)
                    mine = true;
            }
            if (!mine) return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& h = info->dlpi_phdr[i];
                if (h.p_type != PT_NOTE) continue;
                const char* at = reinterpret_cast<const char*>(info->dlpi_addr + h.p_vaddr);
                const char* end = at + h.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
                    const char* name = at + sizeof(ElfW(Nhdr));
                    const auto* desc =
                        reinterpret_cast<const unsigned char*>(name + ((note->n_namesz + 3) & ~3u));
                    if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 &&
                        std::memcmp(name, "GNU", 4) == 0) {
                        static const char* digits = "0123456789abcdef";
                        for (uint32_t b = 0; b < note->n_descsz; ++b) {
                            s.id += digits[desc[b] >> 4];
                            s.id += digits[desc[b] & 15];
                        }
                        return 1;
                    }
                    at = reinterpret_cast<const char*>(desc) + ((note->n_descsz + 3) & ~3u);
                }
            }
            return 1;
        },
        &search);
    return search.id;
}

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
    static const std::string id = buildIdOfThisProgram();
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
