/*
 * Decodes image files into RGBA pixels in memory and reads and writes those pixels. load() reads
 * the bytes of a file and hands them to decode(), which checks the size, decodes with stb_image
 * and flips the rows. The pixel vector holds width times height entries from construction on; the
 * bulk setters refuse a vector of another length to keep that true.
 */
#include "platform/render/Texture2D.h"

#include <stb_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace ragbox {
namespace {

int clampSide(int side) { return std::clamp(side, 1, Texture2D::kMaxSide); }

// stb_image hands rows over top first; textures keep the bottom row first.
std::vector<Color32> bottomRowFirst(const unsigned char* data, int width, int height) {
    std::vector<Color32> pixels(size_t(width) * size_t(height));
    for (int row = 0; row < height; ++row) {
        // For height 3, row 0 copies from source row 2. The 4 is the bytes per pixel, which
        // Color32 must match in size and channel order.
        const unsigned char* source = data + size_t(height - 1 - row) * size_t(width) * 4;
        std::copy_n(reinterpret_cast<const Color32*>(source), width, &pixels[size_t(row) * width]);
    }
    return pixels;
}

}  // namespace

Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(clampSide(width)), height_(clampSide(height)),
      pixels_(size_t(width_) * size_t(height_), fill) {}

Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels)
    : Texture2D(width, height) {
    // A vector of the wrong length is refused, and the texture keeps its default fill.
    setPixels32(std::move(pixels));
}

Color32 Texture2D::getPixel(int x, int y) const {
    // Coordinates outside the texture read the nearest edge pixel, whereas setPixel() ignores
    // them.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[size_t(y) * width_ + x];
}

void Texture2D::setPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Rows are stored one after another: in a texture 4 wide, (1, 2) is entry 9.
    pixels_[size_t(y) * width_ + x] = color;
}

std::vector<Color> Texture2D::getPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (const Color32& p : pixels_) out.push_back(toColor(p));
    return out;
}

bool Texture2D::setPixels32(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size()) return false;
    pixels_ = std::move(pixels);
    return true;
}

bool Texture2D::setPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != pixels_.size()) return false;
    for (size_t i = 0; i < pixels.size(); ++i) pixels_[i] = toColor32(pixels[i]);
    return true;
}

std::shared_ptr<Texture2D> Texture2D::decode(const std::vector<uint8_t>& bytes,
                                             std::string& error, size_t maxPixels) {
    int width = 0, height = 0, channels = 0;
    // stb_image takes the length as an int, so larger data is refused before the cast. The info
    // call reads the image's size without decoding it, so the limits below apply before pixel
    // memory is allocated.
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX) ||
        !stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels)) {
        error = "the data is not an image this program can read";
        return nullptr;
    }
    if (width > kMaxSide || height > kMaxSide || size_t(width) * size_t(height) > maxPixels) {
        error = "the image is too large (" + std::to_string(width) + " x " +
                std::to_string(height) + " pixels)";
        return nullptr;
    }
    // The final 4 asks for RGBA whatever the file holds, as bottomRowFirst() expects.
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4);
    if (!data) {
        error = std::string("the image cannot be decoded: ") + stbi_failure_reason();
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height, bottomRowFirst(data, width, height));
    stbi_image_free(data);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the file";
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = decode(bytes, error);
    if (!texture) error = path + ": " + error;
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::white() {
    // Built on the first call and then shared, so a change to its pixels shows for all holders.
    static const auto texture = [] {
        auto made = std::make_shared<Texture2D>(8, 8);
        made->setName("white");
        return made;
    }();
    return texture;
}

}  // namespace ragbox
