/*
 * Checks particle systems in the fixture's scene, from emission and motion to limits and automatic
 * start. Most tests take a quiet system from makeSystem and switch on only what they measure.
 * Simulated time passes through frame(), and the expected numbers rest on sixty frames making one
 * second, so another frame step would shift them.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

#include "RenderFixture.h"
#include "platform/render/ParticleSizeMultiplier.h"
#include "platform/render/ParticleSystem.h"

namespace ragbox::test {
namespace {

class RenderParticles : public RenderFixture {
protected:
    // Returns a system that adds no particles until the test asks for them. The object is already
    // active when the component is added, so the system is stopped and cleared after playOnAwake
    // is turned off, in case it has started.
    ParticleSystem& makeSystem(const Vector3& position = Vector3(0)) {
        GameObject& object = engine.scene().createObject("Effect");
        object.transform().setPosition(position);
        auto* system = object.addComponent<ParticleSystem>();
        system->playOnAwake = false;
        system->stop(true);
        system->rateOverTime = 0;
        return *system;
    }
};

TEST_F(RenderParticles, EmittedParticlesCanBeReadChangedAndWrittenBack) {
    ParticleSystem& system = makeSystem();
    system.startColor = {1, 0.5f, 0, 1};
    system.emit(5);
    std::vector<Particle> particles;
    ASSERT_EQ(system.getParticles(particles), 5);
    EXPECT_EQ(particles.size(), 5u);
    // Half of 255 is 127.5, which must round up to 128.
    EXPECT_EQ(particles[0].startColor, (Color32{255, 128, 0, 255}));
    particles[2].position = {7, 8, 9};
    particles[2].startColor.a = 17;
    particles[3].remainingLifetime = 0;  // written back dead: removed
    // Only the first four entries count, so the fifth particle is dropped, and the dead fourth
    // goes too: 5 - 1 - 1 = 3.
    system.setParticles(particles, 4);
    ASSERT_EQ(system.getParticles(particles), 3);
    EXPECT_EQ(particles[2].position, Vector3(7, 8, 9));
    EXPECT_EQ(particles[2].startColor.a, 17);
}

TEST_F(RenderParticles, ParticlesFallUnderGravityAndDieAtTheirLifetime) {
    ParticleSystem& system = makeSystem({0, 10, 0});
    system.simulationSpace = SimulationSpace::World;
    system.startSpeed = 0;
    system.startLifetime = 1;
    system.gravityModifier = 1;
    system.shape = ParticleShape::Box;
    // With no start speed and an emitter box of no size, the particle starts at rest at y = 10,
    // and gravity alone moves it.
    system.shapeBoxSize = Vector3(0);
    system.emit(1);
    for (int i = 0; i < 30; ++i) frame();
    std::vector<Particle> particles;
    ASSERT_EQ(system.getParticles(particles), 1);
    float t = 0.5f;
    // Thirty frames make 0.5 s, so the speed is about -4.905 and the height about 10 - 1.226 =
    // 8.774.
    EXPECT_NEAR(particles[0].velocity.y, -9.81f * t, 1e-3f);
    // Semi-implicit steps land a little lower than the exact g t^2 / 2.
    EXPECT_NEAR(particles[0].position.y, 10 - 0.5f * 9.81f * t * t, 0.1f);
    // One frame more than the second half needs: 61 in all, so rounding in the summed steps cannot
    // keep the particle alive.
    for (int i = 0; i < 31; ++i) frame();
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(RenderParticles, EmissionFollowsRateBurstDurationAndCap) {
    ParticleSystem& system = makeSystem();
    system.rateOverTime = 30;
    system.burstCount = 10;
    system.duration = 1;
    system.loop = false;
    system.startLifetime = 10;
    system.play();
    for (int i = 0; i < 60; ++i) frame();
    // A burst of 10 plus 30 per second for one second. The lifetime of 10 s keeps all of them
    // alive through both counts.
    EXPECT_NEAR(system.particleCount(), 10 + 30, 1);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying()) << "a finished system plays until its particles are gone";
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_NEAR(system.particleCount(), 40, 1) << "no emission after the duration";
    system.maxParticles = 42;
    system.emit(100);
    EXPECT_EQ(system.particleCount(), 42);
    system.stop(true);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
}

// Legal but absurd settings: a count of 2147483647 allocated until memory ran out, and a
// rate of 1e38 per second overflowed the conversion of the emission debt to int.
TEST_F(RenderParticles, HugeCountsAndRatesAreClampedToTheSystemBudget) {
    struct Case {
        int maxParticles, burstCount;
        float rateOverTime;
    };
    // For -5 the limit checked below is max(-5, 0) = 0, so not even the burst may appear. The NaN
    // row only has to stay within its cap of 100.
    const Case cases[] = {{INT_MAX, INT_MAX, 0},
                          {INT_MAX, 0, 1e38f},
                          {INT_MAX, 0, FLT_MAX},
                          {-5, 10, 10},
                          {100, 0, std::nanf("")}};
    for (const Case& c : cases) {
        ParticleSystem& system = makeSystem();
        system.maxParticles = c.maxParticles;
        system.burstCount = c.burstCount;
        system.rateOverTime = c.rateOverTime;
        system.startLifetime = 10;
        system.play();
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_LE(system.particleCount(), ParticleSystem::kMaxParticles) << c.maxParticles;
        EXPECT_LE(system.particleCount(), std::max(c.maxParticles, 0)) << c.maxParticles;
        if (c.maxParticles == INT_MAX) {
            EXPECT_EQ(system.particleCount(), ParticleSystem::kMaxParticles);
        }
        // A direct emit() has to respect the budget as well, even when play() has already filled
        // the system.
        system.emit(INT_MAX);
        EXPECT_LE(system.particleCount(), ParticleSystem::kMaxParticles);
        system.stop(true);
    }
}

TEST_F(RenderParticles, ConeSpraysWithinItsAngleAlongTheForwardAxis) {
    ParticleSystem& system = makeSystem();
    system.shape = ParticleShape::Cone;
    system.shapeAngle = 20;
    system.shapeRadius = 0.1f;
    system.simulationSpace = SimulationSpace::World;
    system.transform().setRotation(rotation::fromEuler({-90, 0, 0}));  // forward turns to +Y
    system.emit(200);
    // The test sets no start speed, so the 5 expected below is the default. The extra 0.01 degrees
    // allows for rounding.
    for (const Particle& p : system.particles()) {
        float angle = vec::angle(p.velocity, axis::up);
        ASSERT_LE(angle, 20.01f);
        ASSERT_NEAR(glm::length(p.velocity), 5.0f, 1e-3f);
    }
}

TEST_F(RenderParticles, SizeMultiplierScalesTheTemplatesSystemsAtStart) {
    GameObject& blast = engine.scene().createObject("Blast");
    auto* multiplier = blast.addComponent<ParticleSizeMultiplier>();
    multiplier->multiplier = 3;
    GameObject& child = engine.scene().createObject("Smoke", &blast.transform());
    auto* system = child.addComponent<ParticleSystem>();
    system->startSize = 2;
    // This frame must come before emit(), as it carries the multiplier from the parent to the
    // child's system. New particles then start at 2 * 3 = 6.
    frame();
    EXPECT_FLOAT_EQ(system->sizeMultiplier, 3);
    system->emit(1);
    EXPECT_FLOAT_EQ(system->particles().back().startSize, 6);
}

TEST_F(RenderParticles, PlayOnAwakeStartsWhenTheObjectActivates) {
    GameObject& object = engine.scene().createObject("Sparks");
    object.setActive(false);
    auto* system = object.addComponent<ParticleSystem>();
    system->rateOverTime = 60;
    frame();
    EXPECT_FALSE(system->isPlaying());
    object.setActive(true);
    // Activation starts the system at once, without waiting for a frame.
    EXPECT_TRUE(system->isPlaying());
    frame();
    // At 60 per second, one frame of 1/60 s yields exactly one particle.
    EXPECT_EQ(system->particleCount(), 1);
}

}  // namespace
}  // namespace ragbox::test
