#pragma once
// A 2D texture held as RGBA8 pixels in main memory. Pixel rows run from the bottom row up
// (pixel n is column n % width, row n / width, row 0 at the bottom), the order behaviours
// read them in. The GL renderer uploads a texture when it first draws it and again after
// apply(); everything here works with no GL context.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldCodecFwd.h"
#include "platform/render/Color32.h"

namespace ragbox {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture2D {
public:
    /// Largest width or height accepted, in pixels.
    static constexpr int kMaxSide = 16384;
    /// Largest image file read, in bytes.
    static constexpr size_t kMaxFileBytes = 64u << 20;

    /// A `width` x `height` texture filled with `fill`; sizes are clamped to [1, kMaxSide].
    Texture2D(int width, int height, Color32 fill = {});
    /// A texture holding `pixels` (bottom row first); the count must be width x height.
    Texture2D(int width, int height, std::vector<Color32> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    /// The pixel at column `x`, row `y` (row 0 at the bottom); coordinates are clamped.
    Color32 getPixel(int x, int y) const;
    void setPixel(int x, int y, Color32 color);
    /// Every pixel, bottom row first.
    const std::vector<Color32>& getPixels32() const { return pixels_; }
    /// Every pixel as floating-point colours, bottom row first.
    std::vector<Color> getPixels() const;
    /// Replaces every pixel; returns false (and changes nothing) when the count is wrong.
    bool setPixels32(std::vector<Color32> pixels);
    bool setPixels(const std::vector<Color>& pixels);
    /// Marks the pixels changed so that the renderer uploads them again.
    void apply() { ++version_; }
    /// Goes up on every apply(); the renderer compares it with what it uploaded.
    uint64_t version() const { return version_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The recipe (as JSON text) this texture was made from, so that a saved scene can make it
    /// again; empty for textures read from files or made in code.
    const std::string& recipe() const { return recipe_; }
    void setRecipe(std::string recipe) { recipe_ = std::move(recipe); }
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;

    /// Decodes PNG or JPEG data, told apart by their signatures whatever the file is called.
    /// Returns null with `error` set when the data is neither, is damaged, or has more than
    /// `maxPixels` pixels or kMaxSide a side.
    static std::shared_ptr<Texture2D> decode(const std::vector<uint8_t>& bytes, std::string& error,
                                             size_t maxPixels = size_t(1) << 26);
    /// Reads (through ContentFile) and decodes an image file; null with `error` naming the
    /// file on failure.
    static std::shared_ptr<Texture2D> load(const std::string& path, std::string& error);
    /// An 8 x 8 white texture, what a material without a texture samples.
    static std::shared_ptr<Texture2D> white();

private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
    uint64_t version_ = 1;
    std::string name_;
    std::string recipe_;
};

/// A texture is named in a file by its asset name (assets/textures/NAME.png) or given as a
/// recipe object (docs/scene-format.md); copies share the texture.
template <>
struct FieldCodec<std::shared_ptr<Texture2D>> {
    static void load(const Json& j, std::shared_ptr<Texture2D>& out, LoadContext& ctx);
    static Json save(const std::shared_ptr<Texture2D>& texture);
    static void copy(const std::shared_ptr<Texture2D>& from, std::shared_ptr<Texture2D>& to,
                     const RefRemap&) {
        to = from;
    }
};

}  // namespace ragbox
