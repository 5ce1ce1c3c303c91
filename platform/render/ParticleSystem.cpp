/*
 * Keeps a list of live particles and steps it: simulate first emits what the burst and the rate
 * call for, then moves and ages the whole list, newborns included, and removes the expired.
 * Emitting covers the time in which new particles are made, while playing lasts until the final
 * ones have died. Both the burst and the rate go through emit, which applies the capacity.
 * Particle data is held in the simulation space, so spawning, gravity and bounds each treat local
 * and world differently.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {
namespace {

constexpr float kGravity = 9.81f;

// Gives each system its own sequence, yet a run that creates its systems in the same order gets
// the same seeds again.
uint32_t nextSeed() {
    static uint32_t counter = 0;
    return 0x2545f491u * ++counter;
}

struct Emission {
    Vector3 position;
    Vector3 direction;
};

// Picks a start point and a direction in the system's own space. The direction has unit length, so
// the caller can scale it directly by the speed.
Emission sampleShape(ParticleSystem& s, ParticleRandom& random) {
    switch (s.shape) {
        case ParticleShape::Sphere: {
            Vector3 direction = random.onUnitSphere();
            // The cube root spreads points evenly through the volume: a draw of 0.125 lands at
            // half the radius, and the inner half-radius ball holds an eighth of the volume.
            return {direction * (s.shapeRadius * std::cbrt(random.next())), direction};
        }
        case ParticleShape::Hemisphere: {
            Vector3 direction = random.onUnitSphere();
            direction.z = std::abs(direction.z);
            return {direction * (s.shapeRadius * std::cbrt(random.next())), direction};
        }
        case ParticleShape::Box: {
            Vector3 u(random.next(), random.next(), random.next());
            // Shifting the draws to -0.5..0.5 centres the box on the origin, so a size of 2 spans
            // -1 to 1.
            return {(u - 0.5f) * s.shapeBoxSize, axis::forward};
        }
        case ParticleShape::Cone:
            break;
    }
    // A point on the base disc flies out at the angle of its distance from the centre, so
    // the edge of the spray follows the cone's surface.
    Vector3 disc = random.insideUnitDisc();
    // The tangent grows without limit towards 90 degrees, hence the cap at 89.
    float spread = std::tan(glm::radians(std::clamp(s.shapeAngle, 0.0f, 89.0f)));
    Vector3 direction = glm::normalize(Vector3(disc.x * spread, disc.y * spread, 1));
    return {disc * s.shapeRadius, direction};
}

}  // namespace

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    t.field("duration", &ParticleSystem::duration)
        .field("loop", &ParticleSystem::loop)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startRotation", &ParticleSystem::startRotation)
        .field("startColor", &ParticleSystem::startColor)
        .field("sizeMultiplier", &ParticleSystem::sizeMultiplier)
        .field("speedMultiplier", &ParticleSystem::speedMultiplier)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("drag", &ParticleSystem::drag)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("simulationSpace", &ParticleSystem::simulationSpace)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("burstCount", &ParticleSystem::burstCount)
        .field("shape", &ParticleSystem::shape)
        .field("shapeAngle", &ParticleSystem::shapeAngle)
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("shapeBoxSize", &ParticleSystem::shapeBoxSize)
        .field("endSize", &ParticleSystem::endSize)
        .field("endAlpha", &ParticleSystem::endAlpha)
        .op("Play", &ParticleSystem::play)
        .op("Emit", &ParticleSystem::emit);
}

ParticleSystem::ParticleSystem() : Renderer(RendererKind::Particles), random_(nextSeed()) {
    castShadows = false;
    receiveShadows = false;
}

// Live particles are kept, so a restart adds a new burst to whatever is still in flight.
void ParticleSystem::play() {
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    emissionDebt_ = 0;
    burstDone_ = false;
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = emitting_ = false;
    if (clearParticles) clear();
}

int ParticleSystem::capacity() const {
    return std::clamp(maxParticles, 0, kMaxParticles);
}

// Particles that do not fit are dropped, not queued: with a capacity of 1000 and 990 alive, a
// request for 25 makes 10.
void ParticleSystem::emit(int count) {
    // setParticles or a lowered maxParticles can leave more alive than the capacity; without the
    // max, clamp would get an upper bound below its lower one.
    const int room = std::max(0, capacity() - particleCount());
    const int made = std::clamp(count, 0, room);
    for (int i = 0; i < made; ++i) particles_.push_back(spawnParticle());
}

Particle ParticleSystem::spawnParticle() {
    Emission e = sampleShape(*this, random_);
    float speed = startSpeed.at(random_.next()) * speedMultiplier;
    Particle p;
    p.position = e.position;
    p.velocity = e.direction * speed;
    // World particles are placed once, at birth, so moving the object later does not drag them
    // along.
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform().transformPoint(e.position);
        p.velocity = transform().transformDirection(e.direction) * speed;
    }
    p.startColor = toColor32(startColor);
    p.startSize = startSize.at(random_.next()) * sizeMultiplier;
    p.rotation = startRotation.at(random_.next());
    // The floor keeps a zero or negative lifetime setting from giving age01 nothing to divide by.
    p.startLifetime = p.remainingLifetime = std::max(startLifetime.at(random_.next()), 1e-4f);
    return p;
}

void ParticleSystem::simulate(float seconds) {
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(seconds > 0)) return;
    if (emitting_) emitOverTime(seconds);
    // Runs after stop as well, which is how the remaining particles play out.
    advanceParticles(seconds);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::emitOverTime(float seconds) {
    if (!burstDone_) {
        emit(burstCount);
        burstDone_ = true;
    }
    // Fractions carry over between steps: a rate of 10 over 0.25 s adds 2.5, of which 2 are
    // emitted and 0.5 waits for the next step.
    emissionDebt_ += (rateOverTime > 0 ? rateOverTime : 0.0f) * seconds;  // NaN emits nothing
    // More than a full system is never emitted in one step; the cap also keeps the
    // conversion to int defined for rates up to a float's largest.
    emissionDebt_ = std::min(emissionDebt_, float(kMaxParticles));
    int due = static_cast<int>(emissionDebt_);
    emit(due);
    // The full amount is deducted even if emit had no room, so a full system builds up no backlog
    // to release later.
    emissionDebt_ -= float(due);
    cycleTime_ += seconds;
    // Summed frame times land a hair short of the duration they add up to.
    if (cycleTime_ < duration - 1e-5f) return;
    // A duration of zero would make fmod divide by zero; such a system emits for one step and then
    // ends, looping or not.
    if (loop && duration > 0) {
        float over = cycleTime_ - duration;  // a hair negative when the sum fell short
        // The remainder copes with a step longer than a cycle: at 12.3 s with a duration of 5, the
        // new time is 2.3. The next burst comes with the following step.
        cycleTime_ = over > 0 ? std::fmod(over, duration) : 0.0f;
        burstDone_ = false;
    } else {
        emitting_ = false;
    }
}

void ParticleSystem::advanceParticles(float seconds) {
    Vector3 gravity(0, -kGravity * gravityModifier, 0);
    // Gravity points down in the world, so it is turned into the system's space before being added
    // to local velocities.
    if (simulationSpace == SimulationSpace::Local)
        gravity = transform().inverseTransformDirection(gravity);
    // Heavy drag over a long step would otherwise go negative and reverse the motion: 5 over 0.5 s
    // gives -1.5, held at 0.
    float keep = std::max(0.0f, 1.0f - drag * seconds);
    for (Particle& p : particles_) {
        // Velocity is updated first and the new value moves the particle, so the order of these
        // two lines affects the path.
        p.velocity = (p.velocity + gravity * seconds) * keep;
        p.position += p.velocity * seconds;
        p.remainingLifetime -= seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

int ParticleSystem::getParticles(std::vector<Particle>& out) const {
    out = particles_;
    return particleCount();
}

void ParticleSystem::setParticles(const std::vector<Particle>& in, int count) {
    size_t n = count < 0 ? in.size() : std::min(in.size(), size_t(count));
    particles_.assign(in.begin(), in.begin() + std::ptrdiff_t(n));
    // The negated test also drops a NaN lifetime, which the "<= 0" test in advanceParticles would
    // never remove.
    std::erase_if(particles_, [](const Particle& p) { return !(p.remainingLifetime > 0); });
}

Bounds ParticleSystem::localBounds() const {
    if (particles_.empty()) {
        // An empty world-space system reports a point at its object, not at the world's origin.
        Vector3 centre = boundsInWorldSpace() ? transform().position() : Vector3(0);
        return {centre, Vector3(0)};
    }
    Bounds box = Bounds::fromMinMax(particles_.front().position, particles_.front().position);
    float largest = 0;
    for (const Particle& p : particles_) {
        box.encapsulate(p.position);
        // Takes the larger of the sizes at birth and at death: a start size of 2 with endSize 3
        // counts as 6 and widens the box by 3 on every side.
        largest = std::max(largest, p.startSize * std::max(1.0f, endSize));
    }
    box.extents += Vector3(largest * 0.5f);
    return box;
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    // A system already started by hand before being enabled is not sent back to the beginning of
    // its cycle.
    if (playOnAwake && !playing_) play();
}

}  // namespace ragbox
