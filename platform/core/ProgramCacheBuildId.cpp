// The desktop's build ID: the GNU build-ID note of the object this code is linked into,
// found among the loaded objects' program headers. (The browser's is ProgramCacheWeb.cpp.)
#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstring>

#include "platform/core/ProgramCache.h"

namespace ragbox {

// Uses its own address to find the loaded object that contains this code, then reads that object's
// notes. Linked into a shared library, it would therefore report the library's ID, not the main
// program's. The result is empty when no matching note is found.
std::string ProgramCache::readBuildId() {
    struct Search {
        uintptr_t address;
        std::string id;
    } search{reinterpret_cast<uintptr_t>(&ProgramCache::readBuildId), {}};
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
            // Returning 0 moves dl_iterate_phdr on to the next loaded object; any other value ends
            // the walk.
            if (!mine) return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& h = info->dlpi_phdr[i];
                if (h.p_type != PT_NOTE) continue;
                const char* at = reinterpret_cast<const char*>(info->dlpi_addr + h.p_vaddr);
                const char* end = at + h.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
                    const char* name = at + sizeof(ElfW(Nhdr));
                    // Name and descriptor are each padded to 4 bytes: a name of 4 bytes takes 4,
                    // one of 5 takes 8.
                    const auto* desc =
                        reinterpret_cast<const unsigned char*>(name + ((note->n_namesz + 3) & ~3u));
                    if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 &&
                        std::memcmp(name, "GNU", 4) == 0) {
                        static const char* digits = "0123456789abcdef";
                        // Each byte gives two digits, high half first, so 0x3f becomes "3f".
                        for (uint32_t b = 0; b < note->n_descsz; ++b) {
                            s.id += digits[desc[b] >> 4];
                            s.id += digits[desc[b] & 15];
                        }
                        return 1;
                    }
                    at = reinterpret_cast<const char*>(desc) + ((note->n_descsz + 3) & ~3u);
                }
            }
            // This was the right object but it carries no ID, so the walk stops rather than
            // examine other objects.
            return 1;
        },
        &search);
    return search.id;
}

}  // namespace ragbox
