#pragma once
// The spawn menu's pictures: each spawnable template drawn by the engine's renderer
// (ThumbnailStudio) and kept on disk in the program's cache (ProgramCache, "thumbnails")
// under the hash of the template file's bytes, so a later start reads it back instead of
// drawing it, and a changed template is drawn again. Without a renderer (a headless run) the
// kept pictures are still used; one that was never drawn is simply missing.
#include <cstdint>
#include <string>
#include <vector>

#include "game/sandbox/SpawnCatalog.h"

namespace ragbox {

class Engine;

class SpawnThumbnails {
public:
    /// Pixels on a side.
    static constexpr int kSize = 96;

    /// The sprite name a UI image shows the entry's picture by ("thumbnail:crate").
    static std::string spriteOf(const SpawnCatalog::Entry& entry);
    /// Makes the picture of `entry` available under spriteOf(entry); false when there is none
    /// (nothing can draw it, or it shows no surface: an effect of particles).
    static bool prepare(Engine& engine, const SpawnCatalog::Entry& entry);
    /// The cache file of a picture of the template file whose bytes hash to `contentHash`,
    /// or empty when the program keeps no cache.
    static std::string cacheFile(std::uint64_t contentHash);
    /// A kept picture: kSize x kSize RGBA rows; empty when the file is missing or damaged.
    static std::vector<std::uint8_t> readKept(const std::string& file);
    static void keep(const std::string& file, const std::vector<std::uint8_t>& pixels);
};

}  // namespace ragbox
