/*
 * Reads back the renderer's output, averages it down in square blocks and encodes it as a PNG in
 * memory. Each failure on the way gives an empty string.
 */
#include "platform/render/gl/FramePicture.h"

#include <stb_image_write.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/gl/GlRenderer.h"

namespace ragbox {
namespace {

void appendBytes(void* context, void* data, int size) {
    // `context` is the string whose address shrunkPng() passes to the encoder.
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

}  // namespace

std::string FramePicture::lastFrame(Engine& engine, int maxWidth) {
    GlRenderer* renderer = engine.module<GlRenderer>();
    if (!renderer || renderer->outputWidth() <= 0 || renderer->outputHeight() <= 0) return {};
    std::vector<uint8_t> pixels = renderer->readOutput();
    return shrunkPng(pixels, renderer->outputWidth(), renderer->outputHeight(), maxWidth);
}

std::string FramePicture::shrunkPng(const std::vector<uint8_t>& rgba, int width, int height,
                                    int maxWidth) {
    // Widened to size_t before multiplying, so a large picture cannot overflow an int and slip
    // past the size test.
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return {};
    // Rounds up so that the result never exceeds `maxWidth`: 1920 across with a limit of 500 gives
    // blocks of 4 and a width of 480. A picture already narrow enough gets blocks of 1.
    const int block = std::max(1, (width + maxWidth - 1) / std::max(1, maxWidth));
    // Rounds down, so leftover columns and rows at the right and bottom are dropped: 1001 pixels
    // in blocks of 3 give 333 and leave out two.
    const int w = width / block, h = height / block;
    if (w <= 0 || h <= 0) return {};
    std::vector<uint8_t> small(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                unsigned sum = 0;
                for (int by = 0; by < block; ++by)
                    for (int bx = 0; bx < block; ++bx)
                        sum +=
                            rgba[(size_t(y * block + by) * size_t(width) + size_t(x * block + bx)) *
                                     4 +
                                 size_t(channel)];
                small[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(channel)] =
                    static_cast<uint8_t>(sum / unsigned(block * block));
            }
            small[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] =
                255;  // opaque whatever the UI left
        }
    }
    std::string png;
    if (!stbi_write_png_to_func(appendBytes, &png, w, h, 4, small.data(), w * 4)) return {};
    return png;
}

}  // namespace ragbox
