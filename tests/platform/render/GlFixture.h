#pragma once
// An engine with a real GL renderer in an offscreen context (SDL's offscreen driver with
// Mesa), or a skipped test when this machine cannot make a GL 3.3 context.
#include <gtest/gtest.h>

#include <memory>

#include "RenderFixture.h"
#include "platform/app/Window.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/gl/GlRenderer.h"

namespace ragbox::test {

/// Linear colour of one output pixel, (x, y) from the top left.
struct Rgb {
    float r, g, b;
};

class GlFixture : public RenderFixture {
protected:
    void SetUp() override {
        std::string error;
        WindowOptions options;
        options.offscreen = true;
        window = Window::open(options, error);
        if (!window) GTEST_SKIP() << "no GL 3.3 context can be created here: " << error;
        renderer = std::make_unique<GlRenderer>(*module);
        renderer->setOutputSize(engine.screen().width(), engine.screen().height());
    }
    void TearDown() override {
        // The scene and the renderer go while the context still exists.
        engine.scene().clear();
        renderer.reset();
        window.reset();
    }

    /// Runs one frame and draws it; returns the image, top row first.
    std::vector<uint8_t> draw() {
        frame();
        renderer->drawFrame();
        return renderer->readOutput();
    }
    Rgb pixel(const std::vector<uint8_t>& image, int x, int y) const {
        size_t i = (size_t(y) * size_t(renderer->outputWidth()) + size_t(x)) * 4;
        return {image[i] / 255.0f, image[i + 1] / 255.0f, image[i + 2] / 255.0f};
    }
    /// The mean colour of a rectangle of the image.
    Rgb mean(const std::vector<uint8_t>& image, int x0, int y0, int x1, int y1) const {
        Rgb sum{0, 0, 0};
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x, ++n) {
                Rgb p = pixel(image, x, y);
                sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b};
            }
        }
        return {sum.r / n, sum.g / n, sum.b / n};
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
};

}  // namespace ragbox::test
