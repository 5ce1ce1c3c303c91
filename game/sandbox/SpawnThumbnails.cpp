/*
 * Gets a picture for a spawnable entry from the quickest source that has it: a texture already in
 * the studio, then a file in the cache, then a fresh drawing, which is written to the cache.
 * prepare runs this chain and registers the result under the name spriteOf gives, so the UI can
 * find it by that name.
 */
#include "game/sandbox/SpawnThumbnails.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Engine.h"
#include "platform/core/EngineServices.h"
#include "platform/core/ProgramCache.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/render/Color32.h"
#include "platform/render/Texture2D.h"
#include "platform/render/ThumbnailStudio.h"

namespace ragbox {

namespace {

// A kept picture: this tag, then the side length as text, then the pixels. Anything else (a
// file cut short, another size) is drawn again.
const std::string kTag = "ragbox thumbnail 1\n";

std::string header() {
    return kTag + std::to_string(SpawnThumbnails::kSize) + "\n";
}
// 96 * 96 pixels of 4 bytes make 36864 bytes.
constexpr size_t kPixelBytes = size_t(SpawnThumbnails::kSize) * SpawnThumbnails::kSize * 4;

std::shared_ptr<Texture2D> textureOf(const std::vector<std::uint8_t>& pixels) {
    std::vector<Color32> colors(pixels.size() / 4);
    // Rows arrive top first; a texture's rows go bottom first, as GL's do.
    const int side = SpawnThumbnails::kSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Flips the rows: texture row 0 reads source row 95, and row 95 reads row 0.
            const std::uint8_t* p = &pixels[(size_t(side - 1 - y) * side + x) * 4];
            colors[size_t(y) * side + x] = Color32{p[0], p[1], p[2], p[3]};
        }
    }
    return std::make_shared<Texture2D>(side, side, std::move(colors));
}

// Looks only at each pixel's fourth byte, the alpha; one that is not 0 is enough to count as a
// picture.
bool blank(const std::vector<std::uint8_t>& pixels) {
    for (size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 0) return false;
    }
    return true;
}

}  // namespace

std::string SpawnThumbnails::spriteOf(const SpawnCatalog::Entry& entry) {
    return "thumbnail:" + entry.templateName;
}

std::string SpawnThumbnails::cacheFile(std::uint64_t contentHash) {
    const std::string folder = ProgramCache::folder("thumbnails");
    if (folder.empty()) return "";
    char name[32];
    // The name takes 16 hex digits, 5 characters of ending and the closing zero, 22 of the 32
    // bytes.
    std::snprintf(name, sizeof name, "%016llx.rgba", static_cast<unsigned long long>(contentHash));
    return folder + "/" + name;
}

std::vector<std::uint8_t> SpawnThumbnails::readKept(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string expected = header();
    // The size must fit exactly and the header must match, so changing kSize or the tag makes
    // older files count as missing and they are drawn again.
    if (bytes.size() != expected.size() + kPixelBytes ||
        bytes.compare(0, expected.size(), expected) != 0)
        return {};
    return std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(expected.size()),
                                     bytes.end());
}

void SpawnThumbnails::keep(const std::string& file, const std::vector<std::uint8_t>& pixels) {
    // A folder that cannot be made is no error here: prepare already holds the pixels and uses
    // them whether or not they were kept.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    ProgramCache::writeFile(file, [&](std::ostream& out) {
        out << header();
        out.write(reinterpret_cast<const char*>(pixels.data()),
                  static_cast<std::streamsize>(pixels.size()));
    });
}

bool SpawnThumbnails::prepare(Engine& engine, const SpawnCatalog::Entry& entry) {
    ThumbnailStudio& studio = engine.services().get<ThumbnailStudio>();
    const std::string sprite = spriteOf(entry);
    if (studio.texture(sprite)) return true;
    const std::string file = cacheFile(entry.contentHash);
    std::vector<std::uint8_t> pixels = file.empty() ? std::vector<std::uint8_t>{} : readKept(file);
    if (pixels.empty()) {
        pixels = studio.draw(engine.templates().get(entry.templateName), kSize);
        // Any other size, an empty result included, means there is no picture; nothing is kept, so
        // a later call tries again.
        if (pixels.size() != kPixelBytes) return false;
        // Kept before the blank check, so an entry that shows nothing is also read back next time
        // instead of being drawn again.
        if (!file.empty()) keep(file, pixels);
    }
    if (blank(pixels)) return false;  // an effect: particles, no surface to draw
    studio.setTexture(sprite, textureOf(pixels));
    return true;
}

}  // namespace ragbox
