#pragma once
// The graphics quality levels: a fixed list of named levels, each a set of real renderer
// settings. Changing the level takes effect at the renderer's next frame (shadow maps and
// anti-aliasing buffers are rebuilt then). One list per process, like the screen.
#include <cstdint>
#include <string>
#include <vector>

namespace ragbox {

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

class QualitySettings {
public:
    /// The settings key under which the player's chosen level is kept between runs.
    static constexpr const char* kSettingsKey = "Quality";
    /// The levels, lowest first.
    static const std::vector<QualityLevel>& levels();
    static std::vector<std::string> names();
    /// Index of the level in force.
    static int level() { return level_; }
    static const QualityLevel& current() { return levels()[size_t(level_)]; }
    /// Switches level; an index outside the list is clamped into it and false returned.
    /// Every setting applies at the renderer's next frame, the expensive ones included.
    static bool setLevel(int index);
    /// Index of the level named `name`, or -1.
    static int indexOf(const std::string& name);
    /// Goes up on every change of level, so the renderer knows to rebuild.
    static uint64_t version() { return version_; }
    /// The level used when nothing chose another.
    static int defaultLevel();

private:
    static inline int level_ = 2;
    static inline uint64_t version_ = 1;
};

}  // namespace ragbox
