#pragma once
// What the scene's listener hears, read through the engine's audio module. Without an audio
// module the buffers read as silence, so behaviours keep working in engines built without one.
#include <vector>

#include "platform/audio/FFTWindow.h"

namespace ragbox {

class Engine;

class ListenerReadout {
public:
    /// Fills `samples` with the newest output samples of channel 0, oldest first.
    static void output(Engine& engine, std::vector<float>& samples);
    /// Fills `bands` with the spectrum of channel 0 under `window` (size a power of two).
    static void spectrum(Engine& engine, std::vector<float>& bands, FFTWindow window);
};

}  // namespace ragbox
