/*
 * Stores pixels in one array with the bottom row first, and builds textures from image files by
 * reading, decoding and then flipping the rows. The array always holds width times height entries,
 * since the setters reject any other count. Writing pixels does not raise the version, so call
 * apply() after a batch of changes to have them uploaded again.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cstring>

#include "platform/core/ContentFile.h"
#include "platform/core/LoadError.h"
#include "platform/image/StbImageCodec.h"

namespace ragbox {
namespace {

int clampSide(int side) {
    return std::clamp(side, 1, Texture2D::kMaxSide);
}

// The decoder hands rows over top first; textures keep the bottom row first.
std::vector<Color32> bottomRowFirst(const unsigned char* data, int width, int height) {
    std::vector<Color32> pixels(size_t(width) * size_t(height));
    for (int row = 0; row < height; ++row) {
        // Each pixel takes 4 bytes. In an image 4 rows high, output row 0 copies source row 3,
        // which starts 3 * width * 4 bytes in.
        const unsigned char* source = data + size_t(height - 1 - row) * size_t(width) * 4;
        std::copy_n(reinterpret_cast<const Color32*>(source), width, &pixels[size_t(row) * width]);
    }
    return pixels;
}

}  // namespace

Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(clampSide(width)),
      height_(clampSide(height)),
      pixels_(size_t(width_) * size_t(height_), fill) {}

Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels)
    : Texture2D(width, height) {
    // A wrong count is refused here, which leaves the default fill in place. The count is checked
    // against the clamped sides.
    setPixels32(std::move(pixels));
}

Color32 Texture2D::getPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // In a texture 8 wide, column 3 of row 2 is entry 2 * 8 + 3 = 19.
    return pixels_[size_t(y) * width_ + x];
}

void Texture2D::setPixel(int x, int y, Color32 color) {
    // Unlike getPixel(), which clamps to the nearest edge, writes outside the texture are dropped.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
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

std::shared_ptr<Texture2D> Texture2D::decode(const std::vector<uint8_t>& bytes, std::string& error,
                                             size_t maxPixels) {
    RgbaPixels decoded;
    // The limits go to the decoder, which fills in the error itself when it fails.
    if (!StbImageCodec::decode(bytes, maxPixels, kMaxSide, decoded, error)) return nullptr;
    return std::make_shared<Texture2D>(
        decoded.width, decoded.height,
        bottomRowFirst(decoded.rgba.data(), decoded.width, decoded.height));
}

std::shared_ptr<Texture2D> Texture2D::load(const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes;
    try {
        const std::string content = ContentFile::read(path, kMaxFileBytes);
        bytes.assign(content.begin(), content.end());
    } catch (const LoadError& e) {
        error = e.what();
        return nullptr;
    }
    auto texture = decode(bytes, error);
    // Decoding knows nothing of the file, so the path is put in front of its message here.
    if (!texture) error = path + ": " + error;
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::white() {
    // Built on the first call and then shared by all callers, so a change to its pixels would show
    // everywhere it is used.
    static const auto texture = [] {
        auto made = std::make_shared<Texture2D>(8, 8);
        made->setName("white");
        return made;
    }();
    return texture;
}

}  // namespace ragbox
