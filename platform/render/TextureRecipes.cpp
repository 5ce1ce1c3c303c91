/*
 * Turns a JSON recipe into a texture whose pixels are computed on the CPU. build() checks the
 * object and its member names, buildByKind() reads the values and hands them to a generator, and
 * build() then sets the name, filter and wrap and stores the recipe's text on the texture. The
 * generators take plain values, so code can also call them without JSON, but they do not check
 * `size`: that range test sits in readSide(). Bad input goes to LoadContext::fail(), and the code
 * after it relies on control not coming back.
 */
#include "platform/render/TextureRecipes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldCodec.h"

namespace ragbox {
namespace {

// A hash-based lattice value in [0, 1) (no state, so recipes are the same on every run).
float lattice(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps, so negative coordinates and large products are well defined;
    // signed ints would overflow here.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 24 bits, which a float holds exactly: the largest result is 16777215 / 16777216, so it
    // cannot round up to 1.
    return float((h ^ (h >> 16)) & 0xffffff) / float(0x1000000);
}

float smoothNoise(float x, float y, uint32_t seed) {
    // floor() and not a plain cast, which rounds toward zero: -0.25 must land in cell -1 with
    // fraction 0.75, not in cell 0 with fraction -0.25.
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - ix, fy = y - iy;
    // Eases the fraction so that its slope is zero at both ends and no creases show along the cell
    // borders: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay put.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float top = glm::mix(lattice(ix, iy, seed), lattice(ix + 1, iy, seed), fx);
    float bottom = glm::mix(lattice(ix, iy + 1, seed), lattice(ix + 1, iy + 1, seed), fx);
    return glm::mix(top, bottom, fy);
}

// Two octaves, in [0, 1).
float fractalNoise(float x, float y, uint32_t seed) {
    // The weights add up to 1, which keeps the sum in range. The finer octave takes the next seed
    // so that it does not repeat the first one's lattice.
    return smoothNoise(x, y, seed) * 0.65f + smoothNoise(x * 2.3f, y * 2.3f, seed + 1) * 0.35f;
}

uint8_t alphaByte(float alpha, uint8_t ceiling) {
    // `ceiling` is the byte that an alpha of 1 maps to: 0.5 under a ceiling of 250 gives 125.
    // Callers rely on the clamp and pass values below 0 or above 1.
    return uint8_t(std::lround(std::clamp(alpha, 0.0f, 1.0f) * ceiling));
}

const Json* member(const Json& recipe, const char* name) {
    auto it = recipe.find(name);
    return it == recipe.end() ? nullptr : &*it;
}

int readSide(const Json& recipe, const char* name, int fallback, LoadContext& ctx) {
    const Json* j = member(recipe, name);
    if (!j) return fallback;
    auto scope = ctx.enter(name);
    int side = codec::readInt(*j, ctx);
    // The limit also keeps width * height within an int: 2048 * 2048 is 4194304.
    if (side < 1 || side > TextureRecipes::kMaxSide) {
        ctx.fail("must be between 1 and " + std::to_string(TextureRecipes::kMaxSide));
    }
    return side;
}

Color32 readColor(const Json& recipe, const char* name, Color32 fallback, LoadContext& ctx) {
    const Json* j = member(recipe, name);
    if (!j) return fallback;
    auto scope = ctx.enter(name);
    Color c;
    FieldCodec<Color>::load(*j, c, ctx);
    return toColor32(c);
}

float readNumber(const Json& recipe, const char* name, float fallback, LoadContext& ctx) {
    const Json* j = member(recipe, name);
    if (!j) return fallback;
    auto scope = ctx.enter(name);
    return codec::readFloat(*j, ctx);
}

std::shared_ptr<Texture2D> pixelsRecipe(const Json& recipe, LoadContext& ctx) {
    int width = readSide(recipe, "width", 1, ctx), height = readSide(recipe, "height", 1, ctx);
    const Json* list = member(recipe, "pixels");
    auto scope = ctx.enter("pixels");
    // With both sides left out, 1 x 1 is assumed and exactly one colour is needed. The null test
    // must come first, since the others read through `list`.
    if (!list || !list->is_array() || list->size() != size_t(width) * height) {
        ctx.fail("needs an array of width x height = " + std::to_string(width * height) +
                 " colours, bottom row first");
    }
    std::vector<Color32> pixels;
    for (size_t i = 0; i < list->size(); ++i) {
        auto at = ctx.enter(i);
        Color c;
        FieldCodec<Color>::load((*list)[i], c, ctx);
        pixels.push_back(toColor32(c));
    }
    return std::make_shared<Texture2D>(width, height, std::move(pixels));
}

void checkRecipeMembers(const Json& recipe, LoadContext& ctx) {
    // A new recipe member must be added here too, or recipes that use it fail to load. Names are
    // checked for all kinds together, so "cells" in a "solid" recipe passes and is simply not
    // read.
    static const char* known[] = {"recipe", "name",  "width", "height", "size",   "cells", "color",
                                  "color2", "scale", "seed",  "pixels", "filter", "wrap"};
    for (const auto& item : recipe.items()) {
        const std::string& key = item.key();
        if (std::find_if(std::begin(known), std::end(known),
                         [&](const char* k) { return key == k; }) == std::end(known)) {
            auto scope = ctx.enter(key);
            ctx.fail("unknown member '" + key + "' of a texture recipe");
        }
    }
}

std::shared_ptr<Texture2D> buildByKind(const std::string& kind, const Json& recipe,
                                       LoadContext& ctx) {
    // These three are read before the kind is looked at, so a "size" out of range fails even a
    // "solid" recipe, which takes its sides from "width" and "height".
    int size = readSide(recipe, "size", 64, ctx);
    Color32 color = readColor(recipe, "color", {255, 255, 255, 255}, ctx);
    uint32_t seed = uint32_t(readNumber(recipe, "seed", 1, ctx));
    if (kind == "solid") {
        return std::make_shared<Texture2D>(readSide(recipe, "width", 1, ctx),
                                           readSide(recipe, "height", 1, ctx), color);
    }
    if (kind == "checker") {
        int cells = readSide(recipe, "cells", 8, ctx);
        return TextureRecipes::checker(size, cells, color,
                                       readColor(recipe, "color2", {0, 0, 0, 255}, ctx));
    }
    if (kind == "noise")
        return TextureRecipes::noise(size, color, readNumber(recipe, "scale", 6, ctx), seed);
    if (kind == "splat") return TextureRecipes::splat(size, color, seed);
    if (kind == "dot") return TextureRecipes::softDot(size, color);
    if (kind == "pixels") return pixelsRecipe(recipe, ctx);
    auto scope = ctx.enter("recipe");
    // Has to leave the function, as there is no texture to return past this point.
    ctx.fail("unknown texture recipe '" + kind +
             "'; expected solid, checker, noise, splat, dot or pixels");
}

}  // namespace

std::shared_ptr<Texture2D> TextureRecipes::build(const Json& recipe, LoadContext& ctx) {
    // The tests run in this order because the member may be looked up only in an object that has
    // it.
    if (!recipe.is_object() || !recipe.contains("recipe") || !recipe["recipe"].is_string()) {
        ctx.fail("a texture is an asset name or an object with a \"recipe\" text");
    }
    checkRecipeMembers(recipe, ctx);
    std::string kind = recipe["recipe"].get<std::string>();
    auto texture = buildByKind(kind, recipe, ctx);
    texture->setName(recipe.contains("name") && recipe["name"].is_string()
                         ? recipe["name"].get<std::string>()
                         : "recipe:" + kind);
    // Applied after the generator has run, so that the recipe's own settings come last. A value
    // other than "point" leaves the filter as the texture was made.
    if (const Json* filter = member(recipe, "filter"); filter && *filter == "point") {
        texture->filterMode = FilterMode::Point;
    }
    if (const Json* wrap = member(recipe, "wrap"); wrap && *wrap == "clamp")
        texture->wrapMode = WrapMode::Clamp;
    texture->setRecipe(recipe.dump());
    return texture;
}

std::shared_ptr<Texture2D> TextureRecipes::checker(int size, int cells, Color32 a, Color32 b) {
    auto texture = std::make_shared<Texture2D>(size, size);
    // Whole pixels per square, at least one. 64 pixels in 8 cells gives squares of 8; 10 pixels in
    // 3 cells gives squares of 3 and a last strip one pixel wide.
    int cell = std::max(1, size / std::max(1, cells));
    for (int y = 0; y < texture->height(); ++y) {
        for (int x = 0; x < texture->width(); ++x) {
            texture->setPixel(x, y, ((x / cell) + (y / cell)) % 2 == 0 ? a : b);
        }
    }
    return texture;
}

std::shared_ptr<Texture2D> TextureRecipes::noise(int size, Color32 color, float scale,
                                                 uint32_t seed) {
    auto texture = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Maps the whole side to `scale` lattice cells, so the pattern looks the same at any
            // `size`, only sharper or coarser.
            float n = fractalNoise(x * scale / size, y * scale / size, seed);
            // Shade runs from 0.8 to just under 1.2: a channel of 200 varies between 160 and about
            // 240. Bright channels are capped at 255 below, as a larger value would not fit the
            // byte.
            float shade = 0.8f + 0.4f * n;
            Color32 c{uint8_t(std::min(255.0f, color.r * shade)),
                      uint8_t(std::min(255.0f, color.g * shade)),
                      uint8_t(std::min(255.0f, color.b * shade)), alphaByte(n, 250)};
            texture->setPixel(x, y, c);
        }
    }
    return texture;
}

std::shared_ptr<Texture2D> TextureRecipes::splat(int size, Color32 color, uint32_t seed) {
    auto texture = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixel centres mapped to -1..1, so the shape is symmetric about the middle: in 64
            // pixels the first centre is at -0.984375.
            float u = (x + 0.5f) / size * 2 - 1, v = (y + 0.5f) / size * 2 - 1;
            float angle = std::atan2(v, u);
            // The rim wobbles with the angle, and a few droplets sit outside it.
            float rim = 0.62f + 0.22f * smoothNoise(angle * 1.6f + 10, 0.5f, seed);
            // The factor 10 makes the rim a ramp 0.1 wide. With a rim of 0.7, alpha is full up to
            // distance 0.6, half at 0.65 and gone at 0.7.
            float edge = (rim - std::sqrt(u * u + v * v)) * 10;
            float drops = smoothNoise(u * 7, v * 7, seed + 7) > 0.82f ? 1.0f : 0.0f;
            Color32 c = color;
            // Droplets fade with distance from the middle, so one at 0.9 has alpha 0.1. In the
            // corners, beyond distance 1, both terms are negative and alphaByte() turns them into
            // 0.
            c.a = alphaByte(std::max(edge, drops * (1 - std::sqrt(u * u + v * v))), color.a);
            texture->setPixel(x, y, c);
        }
    }
    // Clamped so that filtering at one border does not mix in pixels from the opposite one.
    texture->wrapMode = WrapMode::Clamp;
    return texture;
}

std::shared_ptr<Texture2D> TextureRecipes::softDot(int size, Color32 color) {
    auto texture = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float u = (x + 0.5f) / size * 2 - 1, v = (y + 0.5f) / size * 2 - 1;
            float falloff = std::clamp(1.0f - std::sqrt(u * u + v * v), 0.0f, 1.0f);
            Color32 c = color;
            // The same easing as in smoothNoise(), scaled by the colour's own alpha: halfway out
            // the dot has half of it, and it reaches zero at distance 1, before the corners.
            c.a = alphaByte(falloff * falloff * (3 - 2 * falloff), color.a);
            texture->setPixel(x, y, c);
        }
    }
    texture->wrapMode = WrapMode::Clamp;
    return texture;
}

}  // namespace ragbox
