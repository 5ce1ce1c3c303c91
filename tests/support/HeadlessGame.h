#pragma once
// The headless engine a test drives: a quiet log and a fixed seed, frames of one length
// unless a test asks for another, and the objects of its scene found by path. Fixtures build
// on it (as a base, so that tests keep writing `engine`, `frames` and `at`) and add the
// modules, types and builders of their own subsystem.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace ragbox::test {

class HeadlessGame {
public:
    /// Options of a test engine: `seed` fixes the random draws, the log is not echoed, and
    /// assets come from `assetRoot` ("" for the project's own).
    static EngineOptions quietOptions(uint64_t seed, std::string assetRoot = "") {
        EngineOptions options;
        options.seed = seed;
        options.assetRoot = std::move(assetRoot);
        options.echoLog = false;
        return options;
    }

    HeadlessGame(EngineOptions options, float frameSeconds)
        : engine(std::move(options)), frameSeconds_(frameSeconds) {}

    Scene& scene() { return engine.scene(); }
    Log& log() { return engine.log(); }

    /// Runs `n` frames of the fixture's frame length.
    void frames(int n = 1) { frames(n, frameSeconds_); }
    /// Runs `n` frames of `dt` seconds each.
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    float frameSeconds() const { return frameSeconds_; }

    /// The object at `path`, active or not; throws when there is none.
    GameObject& at(const std::string& path) {
        GameObject* object = scene().findByPath(path);
        if (!object) throw std::runtime_error("no object '" + path + "' in the scene");
        return *object;
    }
    /// The first `T` on the object at `path`; throws when there is none.
    template <class T>
    T& component(const std::string& path) {
        T* found = at(path).getComponent<T>();
        if (!found) throw std::runtime_error("no such component on '" + path + "'");
        return *found;
    }

    /// Texts of the log lines of `level` (errors by default), in order.
    std::vector<std::string> logLines(Log::Level level = Log::Level::Error) {
        std::vector<std::string> out;
        for (const Log::Line& line : engine.log().lines()) {
            if (line.level == level) out.push_back(line.text);
        }
        return out;
    }

    Engine engine;

private:
    float frameSeconds_;
};

}  // namespace ragbox::test
