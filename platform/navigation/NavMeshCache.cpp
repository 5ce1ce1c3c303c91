/*
 * Files a Detour tile on disk behind a full copy of the input it was built from. `inputOf`
 * flattens geometry and settings to bytes, and the hash of those bytes gives the file name.
 * `store` writes magic, input size, input, tile size, checksum and tile, and `load` takes them
 * apart in that same order, so the two must change together. Numbers are written as they lie in
 * memory.
 */
#include "platform/navigation/NavMeshCache.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/ProgramCache.h"

namespace ragbox {
namespace {

constexpr char kMagic[8] = {'R', 'B', 'N', 'A', 'V', 'M', 'S', '1'};
// Sandbox levels give tiles of tens of kilobytes; anything this big is not ours.
constexpr uint64_t kMaxBytes = uint64_t{1} << 28;

// Mixes in one byte at a time, xor before multiply, so the order of the bytes counts. The result
// serves both as file name and as tile checksum, so changing it turns existing files into misses.
uint64_t hashOf(const unsigned char* bytes, size_t size) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

uint64_t hashOf(const std::string& text) {
    return hashOf(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

template <class T>
void append(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Needs `at` <= `in.size()`, or the unsigned subtraction wraps. On failure `at` and `value` stay
// as they were.
template <class T>
bool take(const std::string& in, size_t& at, T& value) {
    if (in.size() - at < sizeof(T)) return false;
    std::memcpy(&value, in.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

}  // namespace

NavMeshCache::NavMeshCache() : folder_(ProgramCache::folder("navigation")) {}

std::string NavMeshCache::inputOf(const NavMeshGeometry& geometry,
                                  const NavMeshSettings& settings) {
    // The settings are six floats with no padding between them; a member that brought padding
    // would put undefined bytes into the key. The counts ahead of both arrays keep their
    // boundaries unambiguous.
    std::string input;
    append(input, settings);
    append(input, static_cast<uint64_t>(geometry.vertices.size()));
    input.append(reinterpret_cast<const char*>(geometry.vertices.data()),
                 geometry.vertices.size() * sizeof(Vector3));
    append(input, static_cast<uint64_t>(geometry.indices.size()));
    input.append(reinterpret_cast<const char*>(geometry.indices.data()),
                 geometry.indices.size() * sizeof(int));
    // `std::vector<bool>` has no plain byte array to copy, so each mark becomes one byte.
    for (bool walkable : geometry.walkable) input.push_back(walkable ? 1 : 0);
    return input;
}

std::string NavMeshCache::pathOf(const std::string& input) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.tile",
                  static_cast<unsigned long long>(hashOf(input)));
    return folder_ + "/" + name;
}

std::vector<unsigned char> NavMeshCache::load(const std::string& input) const {
    if (folder_.empty()) return {};
    std::ifstream in(pathOf(input), std::ios::binary);
    if (!in) return {};
    std::string file(std::istreambuf_iterator<char>(in), {});
    size_t at = 0;
    uint64_t inputSize = 0, tileSize = 0, checksum = 0;
    if (file.size() < sizeof kMagic || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0)
        return {};
    at = sizeof kMagic;
    // The stored size must equal the expected one before it is used as a length, so a damaged
    // count cannot lead the comparison astray.
    if (!take(file, at, inputSize) || inputSize != input.size() || file.size() - at < inputSize)
        return {};
    if (file.compare(at, inputSize, input) != 0) return {};
    at += inputSize;
    if (!take(file, at, tileSize) || !take(file, at, checksum)) return {};
    // The tile has to fill the rest of the file exactly; missing and surplus bytes both make a
    // miss.
    if (tileSize > kMaxBytes || file.size() - at != tileSize) return {};
    const auto* tile = reinterpret_cast<const unsigned char*>(file.data() + at);
    if (hashOf(tile, tileSize) != checksum) return {};
    return std::vector<unsigned char>(tile, tile + tileSize);
}

void NavMeshCache::store(const std::string& input, const unsigned char* tile, int size) const {
    // An empty tile would read back just like a miss, and a negative size would turn huge in the
    // cast below.
    if (folder_.empty() || !tile || size <= 0) return;
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    ProgramCache::writeFile(pathOf(input), [&](std::ostream& out) {
        std::string head(kMagic, sizeof kMagic);
        append(head, static_cast<uint64_t>(input.size()));
        out.write(head.data(), static_cast<std::streamsize>(head.size()));
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
        std::string sizes;
        append(sizes, static_cast<uint64_t>(size));
        append(sizes, hashOf(tile, static_cast<size_t>(size)));
        out.write(sizes.data(), static_cast<std::streamsize>(sizes.size()));
        out.write(reinterpret_cast<const char*>(tile), size);
    });
}

}  // namespace ragbox
