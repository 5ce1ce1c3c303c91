#pragma once
// A small picture of the last finished frame, as PNG bytes: what a saved game shows beside
// its name. Taken when a menu opens, before the menu itself is drawn over the game.
#include <cstdint>
#include <string>
#include <vector>

namespace ragbox {

class Engine;

class FramePicture {
public:
    /// The last frame scaled down to at most `maxWidth` pixels across, as a PNG; empty when
    /// nothing draws (a headless run) or nothing has been drawn yet.
    static std::string lastFrame(Engine& engine, int maxWidth);
    /// `rgba` (`width` x `height`, rows top first) scaled down by whole pixel blocks and
    /// encoded as a PNG.
    static std::string shrunkPng(const std::vector<uint8_t>& rgba, int width, int height,
                                 int maxWidth);
};

}  // namespace ragbox
