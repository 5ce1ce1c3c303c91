#pragma once
// Emits, moves and draws camera-facing particles: blood sprays, impacts, muzzle flashes,
// explosions. The render module advances every playing system once per frame in the
// animation step with the scaled frame time, with or without a window, so behaviours can
// emit, read and rewrite particles headless.
#include <vector>

#include "platform/render/FloatRange.h"
#include "platform/render/Particle.h"
#include "platform/render/ParticleRandom.h"
#include "platform/render/Renderer.h"

namespace ragbox {

/// Where new particles start and which way they fly, in the system's own space: a cone
/// opening along +Z from a disc of `shapeRadius`, a ball, the +Z half of a ball, or a box
/// (flying along +Z).
enum class ParticleShape { Cone, Sphere, Hemisphere, Box };

/// Whether particles live in the system's own space (they move with it) or in the world.
enum class SimulationSpace { Local, World };

template <>
struct EnumNames<ParticleShape> {
    static constexpr std::array<std::pair<ParticleShape, std::string_view>, 4> entries{{
        {ParticleShape::Cone, "cone"},
        {ParticleShape::Sphere, "sphere"},
        {ParticleShape::Hemisphere, "hemisphere"},
        {ParticleShape::Box, "box"},
    }};
};

template <>
struct EnumNames<SimulationSpace> {
    static constexpr std::array<std::pair<SimulationSpace, std::string_view>, 2> entries{{
        {SimulationSpace::Local, "local"},
        {SimulationSpace::World, "world"},
    }};
};

class ParticleSystem : public Renderer {
public:
    static void describe(TypeBuilder<ParticleSystem>& t);
    ParticleSystem();

    /// Starts (or restarts after stop) emitting from the beginning of a cycle.
    void play();
    /// Stops emitting; live particles play out unless `clear`.
    void stop(bool clear = false);
    /// Removes every live particle.
    void clear() { particles_.clear(); }
    /// Emits `count` particles now, playing or not (capped by maxParticles).
    void emit(int count);
    /// Advances by `seconds`: emission while playing, motion, ageing and removal.
    void simulate(float seconds);
    /// Emitting, or stopped by its duration with particles still alive.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    /// Playing or with live particles.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// The most live particles any system holds, whatever maxParticles says: a scene's
    /// 2147483647 would otherwise allocate until memory runs out.
    static constexpr int kMaxParticles = 100000;
    /// maxParticles clamped to [0, kMaxParticles].
    int capacity() const;
    /// Seconds into the current cycle.
    float time() const { return cycleTime_; }

    /// Copies the live particles into `out` (resized to fit); returns their number.
    int getParticles(std::vector<Particle>& out) const;
    /// Replaces the live particles with the first `count` of `in` (all when negative);
    /// those whose remaining lifetime is not positive are dropped.
    void setParticles(const std::vector<Particle>& in, int count = -1);
    const std::vector<Particle>& particles() const { return particles_; }

    // Main settings.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    FloatRange startLifetime{5};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    FloatRange startRotation{0};
    Color startColor;
    /// Multiplies every new particle's size (explosion templates scale their effects).
    float sizeMultiplier = 1;
    /// Multiplies every new particle's speed.
    float speedMultiplier = 1;
    /// Fraction of standard gravity (9.81 down) pulling on particles.
    float gravityModifier = 0;
    /// Fraction of velocity lost per second.
    float drag = 0;
    /// Most live particles; clamped to [0, kMaxParticles] wherever it is used.
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Emission.
    /// Particles per second while emitting.
    float rateOverTime = 10;
    /// Particles emitted at once at the start of each cycle.
    int burstCount = 0;
    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;
    float shapeRadius = 1;
    Vector3 shapeBoxSize{1};
    // Over each particle's life.
    /// Size at death as a fraction of the start size.
    float endSize = 1;
    /// Alpha at death as a fraction of the start alpha.
    float endAlpha = 1;

    void onEnable() override;

    Bounds localBounds() const override;
    bool boundsInWorldSpace() const override { return simulationSpace == SimulationSpace::World; }

private:
    Particle spawnParticle();
    void emitOverTime(float seconds);
    void advanceParticles(float seconds);

    std::vector<Particle> particles_;
    ParticleRandom random_;
    float cycleTime_ = 0;
    float emissionDebt_ = 0;  // fractional particles carried to the next frame
    bool playing_ = false;
    bool emitting_ = false;
    bool burstDone_ = false;
};

}  // namespace ragbox
