// Frame time of the whole windowed program (game ticks, physics, animation, the GL renderer
// with shadows, UI and the window's present) on a scene, at 1280x720. Without a display the
// window is SDL's offscreen one on Mesa's software GL, which is the slowest place Ragbox
// must stay playable.
//
// The program is run twice, with a short and a long frame limit, and the difference is
// divided by the extra frames, so start-up (opening the window, compiling shaders, loading
// the scene) does not count.
//
//   bench_render_frames [SCENE] [FRAMES] [QUALITY]   default: human_fighters, 300, the
//                                                    default quality level (by name, "Low")
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/GameTypes.h"
#include "platform/app/App.h"
#include "platform/app/AppOptions.h"
#include "platform/core/Log.h"
#include "platform/render/QualitySettings.h"
#include "platform/settings/SettingsStore.h"

namespace {

// The program takes its quality level from the settings store, as a player's stored choice;
// an empty path is a store in memory, at the default level.
std::string settingsWithQuality(int level) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("bench_render_frames_" + std::to_string(getpid()) + ".db"))
                                 .string();
    ragbox::Log log;
    auto opened = ragbox::SettingsStore::open(path, log);
    opened.store->setInt(ragbox::QualitySettings::kSettingsKey, level);
    return path;
}

double secondsToRun(const std::string& scene, int frames, const std::string& settings) {
    ragbox::AppOptions options;
    options.scene = scene;
    options.frames = frames;
    options.settings = settings.empty() ? ":memory:" : settings;
    ragbox::App app(options);
    auto start = std::chrono::steady_clock::now();
    int code = app.run();
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (code != ragbox::App::kExitOk) {
        std::fprintf(stderr, "bench_render_frames: the run of %s ended with exit code %d\n",
                     scene.c_str(), code);
        std::exit(1);
    }
    return elapsed.count();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scene = argc > 1 ? argv[1] : "human_fighters";
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
    int level = ragbox::QualitySettings::defaultLevel();
    if (argc > 3 && (level = ragbox::QualitySettings::indexOf(argv[3])) < 0) {
        std::fprintf(stderr, "bench_render_frames: no quality level named \"%s\"\n", argv[3]);
        return 2;
    }
    const std::string settings = argc > 3 ? settingsWithQuality(level) : "";
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ragbox::registerGameTypes();

    constexpr int kWarmUpFrames = 30;
    const double shortRun = secondsToRun(scene, kWarmUpFrames, settings);
    const double longRun = secondsToRun(scene, kWarmUpFrames + frames, settings);
    if (!settings.empty()) std::filesystem::remove(settings);
    const double msPerFrame = 1000.0 * (longRun - shortRun) / frames;
    std::printf(
        "%s at 1280x720 (%s, quality %s): %.2f ms per frame, %.1f frames per second over %d "
        "frames\n",
        scene.c_str(), std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "display",
        ragbox::QualitySettings::levels()[size_t(level)].name.c_str(), msPerFrame,
        1000.0 / msPerFrame, frames);
    return 0;
}
