#pragma once
// The graphics quality levels: a fixed list of named levels, each a set of real renderer
// settings. Changing the level takes effect at the renderer's next frame (shadow maps and
// anti-aliasing buffers are rebuilt then). The list is fixed; each engine keeps its own choice.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineService.h"

namespace ragbox {

class Log;

struct QualityLevel {
    std::string name;
    /// Side of the sun's shadow map in texels; 0 turns shadows off.
    int shadowResolution = 1024;
    /// How far from the camera shadows are drawn, in world units.
    float shadowDistance = 40;
    /// Filtered lookups of the shadow map per pixel: 1 (a two-texel edge) or 4 (softer).
    int shadowLookups = 4;
    /// Multisampled anti-aliasing samples (0 = off).
    int msaaSamples = 0;
    /// Fast approximate anti-aliasing as a post pass.
    bool fxaa = false;
    /// Objects further than this from the camera are not drawn (and the far plane is pulled
    /// in to it).
    float drawDistance = 300;
    /// The 3D view is drawn at this fraction of the window's resolution and scaled up.
    float renderScale = 1;
    /// Most particles drawn per system.
    int maxParticlesPerSystem = 1000;
    /// Waits for the display's refresh between frames.
    bool vSync = true;
};

class QualitySettings final : public EngineService {
public:
    /// The settings key under which the player's chosen level is kept between runs.
    static constexpr const char* kSettingsKey = "Quality";
    /// The levels, lowest first (one fixed table for every engine).
    static const std::vector<QualityLevel>& levels();
    static std::vector<std::string> names();
    /// Index of the level named `name`, or -1.
    static int indexOf(const std::string& name);
    /// The level used when nothing chose another.
    static int defaultLevel();

    /// An engine's level choice, at the default level.
    static std::unique_ptr<QualitySettings> createDefault(Log&);

    /// Index of the level in force.
    int level() const { return level_; }
    const QualityLevel& current() const { return levels()[size_t(level_)]; }
    /// Switches level; an index outside the list is clamped into it and false returned.
    /// Every setting applies at the renderer's next frame, the expensive ones included.
    bool setLevel(int index);
    /// Goes up on every change of level, so the renderer knows to rebuild.
    uint64_t version() const { return version_; }

private:
    int level_ = defaultLevel();
    uint64_t version_ = 1;
};

}  // namespace ragbox
