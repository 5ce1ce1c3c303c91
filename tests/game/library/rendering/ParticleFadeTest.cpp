// Particles fade with their squared distance from the emitter's local z axis, wherever the
// emitter stands and whichever space it simulates in.
#include "RenderingFixture.h"
#include "game/library/rendering/FadeParticlesBasedOnXYDistanceToTransform.h"
#include "platform/math/Rotation.h"
#include "platform/render/ParticleSystem.h"

namespace ragbox::test {
namespace {

// Puts one particle at a known offset from an emitter, lets the fade component run for a frame and
// reads the alpha back. emitterWith() builds the turned emitter and writes the particle in world
// or local coordinates, so both spaces describe the same place and must give the same alpha. The
// other tests cover a moving particle and an object without a particle system.
struct FadeCase {
    const char* what;
    Vector3 offset;  // from the emitter, in the emitter's own axes
    float multiplier;
    uint8_t alpha;
};

class ParticleFadeTest : public RenderingFixture, public ::testing::WithParamInterface<FadeCase> {
protected:
    /// An emitter away from the origin and turned, with one still, long-lived particle at
    /// `offset` in its own axes, written in the space it simulates in.
    ParticleSystem& emitterWith(const Vector3& offset, SimulationSpace space, float multiplier) {
        GameObject& emitter = object("Smoke", Vector3(4, 2, -3));
        // Turns the local z axis away from the world's, so measuring the distance along world axes
        // would give wrong alphas.
        emitter.transform().setRotation(rotation::fromEuler({0, 90, 30}));
        auto* system = emitter.addComponent<ParticleSystem>();
        // Keeps the system from emitting by itself, so the particle placed below stays the only
        // one.
        system->playOnAwake = false;
        system->simulationSpace = space;
        system->startColor = Color{0.2f, 0.4f, 0.6f, 1};
        emitter.addComponent<FadeParticlesBasedOnXYDistanceToTransform>()
            ->distanceFalloffMultiplier = multiplier;
        Particle p;
        p.startColor = Color32{51, 102, 153, 255};
        // Long enough that the particle cannot expire within a test of 30 frames.
        p.remainingLifetime = p.startLifetime = 100;
        p.position =
            space == SimulationSpace::World ? emitter.transform().transformPoint(offset) : offset;
        system->setParticles({p});
        return *system;
    }
};

TEST_P(ParticleFadeTest, AlphaFollowsTheSquaredDistanceFromTheLocalZAxisInBothSpaces) {
    const FadeCase c = GetParam();
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        ParticleSystem& system = emitterWith(c.offset, space, c.multiplier);
        frames();
        ASSERT_EQ(system.particleCount(), 1) << c.what;
        const Color32 colour = system.particles()[0].startColor;
        EXPECT_NEAR(colour.a, c.alpha, 1)
            << c.what << (space == SimulationSpace::World ? " (world)" : " (local)");
        EXPECT_EQ(colour.r, 51);
        EXPECT_EQ(colour.g, 102);
        EXPECT_EQ(colour.b, 153);
        // Removes this emitter and steps a frame before the next pass builds its own.
        scene().destroy(system.gameObject());
        frames();
    }
}

// Alpha is 255 times 1 - multiplier x (x² + y²), held between 0 and 1; z plays no part. At (0.6,
// 0.8) the squares add up to 1 and the alpha is 0. With multiplier 0.5 one unit off gives 127.5,
// near 128. A multiplier of -1 at x = 2 gives 5, which clamps to full alpha.
INSTANTIATE_TEST_SUITE_P(
    Offsets, ParticleFadeTest,
    ::testing::Values(FadeCase{"on the axis, far along z", {0, 0, 25}, 1, 255},
                      FadeCase{"half a unit off", {0.5f, 0, 3}, 1, 191},  // 1 - 0.25
                      FadeCase{"diagonally 0.6, 0.8 off", {0.6f, 0.8f, -2}, 1, 0},
                      FadeCase{"a unit off", {0, 1, 0}, 1, 0},
                      FadeCase{"a unit off, gentle falloff", {0, 1, 0}, 0.5f, 128},
                      FadeCase{"far off, no falloff", {30, 0, 0}, 0, 255},
                      FadeCase{"negative multiplier clamps", {2, 0, 0}, -1, 255}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ParticleFadeTest, AParticleMovingAlongTheAxisStaysOpaqueFrameAfterFrame) {
    ParticleSystem& system = emitterWith({0, 0, 0}, SimulationSpace::Local, 1);
    std::vector<Particle> live;
    system.getParticles(live);
    // Changes the copy that getParticles() filled; it takes effect only when setParticles() writes
    // it back.
    live[0].velocity = Vector3(0, 0, 8);
    system.setParticles(live);
    for (int i = 0; i < 30; ++i) {
        frames();
        ASSERT_EQ(system.particles()[0].startColor.a, 255) << "frame " << i;
    }
    // 30 frames of 0.02 s at 8 units a second carry it about 4.8 units, which proves that it moved
    // while staying opaque.
    EXPECT_GT(system.particles()[0].position.z, 4);
}

TEST_F(ParticleFadeTest, WithoutAParticleSystemNothingHappensAndNothingIsLogged) {
    object("Bare").addComponent<FadeParticlesBasedOnXYDistanceToTransform>();
    frames(3);
    EXPECT_EQ(log().errorCount(), 0);
}

}  // namespace
}  // namespace ragbox::test
