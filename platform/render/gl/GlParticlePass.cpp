/*
 * Draws particle systems as instanced four-vertex strips, one call per system that has particles.
 * The systems are sorted from far to near, and each is then turned into instance data, uploaded
 * and drawn before the next one reuses the same staging list and buffer. Program, camera and light
 * uniforms and the common render state are set once for all of them; blend function, tint and
 * texture change per system.
 */
#include "platform/render/gl/GlParticlePass.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextureRecipes.h"
#include "platform/render/gl/GlDriverCall.h"
#include "platform/render/gl/GlFrameLighting.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlTextureCache.h"

namespace ragbox {

// Only per-instance attributes are set up, so the four vertices of a strip differ by nothing but
// their vertex number. The vertex array remembers the layout, and later uploads refill the same
// buffer without setting it again.
GlParticlePass::GlParticlePass()
    : program_("particles", shaders::particleVertex().c_str(), shaders::particleFragment().c_str()),
      defaultTexture_(TextureRecipes::softDot(32, {255, 255, 255, 255})) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          (void*)offsetof(Instance, positionSize));
    glVertexAttribDivisor(3, 1);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          (void*)offsetof(Instance, color));
    glVertexAttribDivisor(4, 1);
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          (void*)offsetof(Instance, rotation));
    glVertexAttribDivisor(5, 1);
    glBindVertexArray(0);
}

GlParticlePass::~GlParticlePass() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlParticlePass::fill(const ParticleSystem& system, int maxParticles) {
    staging_.clear();
    bool local = system.simulationSpace == SimulationSpace::Local;
    // Locally simulated particles follow their system's transform; the others are already in world
    // space. Size is not scaled in either case.
    Matrix4 world = local ? system.transform().localToWorldMatrix() : Matrix4(1);
    const auto& particles = system.particles();
    // Past the limit the later particles are left out: of 500 with a limit of 200, the first 200
    // are drawn. A negative limit counts as zero.
    size_t count = std::min(particles.size(), size_t(std::max(maxParticles, 0)));
    for (size_t i = 0; i < count; ++i) {
        const Particle& p = particles[i];
        float age = std::clamp(p.age01(), 0.0f, 1.0f);
        Vector3 position = local ? Vector3(world * Vector4(p.position, 1)) : p.position;
        // The end size is a factor on the start size: a particle starting at 2 with an end size of
        // 0.5 measures 2 * 0.75 = 1.5 at half its age. Alpha fades the same way.
        float size = p.startSize * glm::mix(1.0f, system.endSize, age);
        Color c = toColor(p.startColor);
        float alpha = c.a * glm::mix(1.0f, system.endAlpha, age);
        staging_.push_back(
            {Vector4(position, size), Vector4(c.r, c.g, c.b, alpha), glm::radians(p.rotation)});
    }
}

// Relies on fill having staged this system, and on draw having put the program in use and bound
// the vertex array.
void GlParticlePass::drawSystem(const ParticleSystem& system, GlTextureCache& textures) {
    std::shared_ptr<Material> material = system.sharedMaterial();
    bool additive = material && material->renderMode == RenderMode::Additive;
    // Without a material, or with one that has no texture, the soft white dot made in the
    // constructor is used.
    std::shared_ptr<Texture2D> texture =
        material && material->mainTexture() ? material->mainTexture() : defaultTexture_;
    Color tint = material ? material->color() : Color{};
    // Additive particles add their light to what is behind them; the others cover it by their
    // alpha.
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    program_.set("uTint", Vector4(tint.r, tint.g, tint.b, tint.a));
    program_.set("uAdditive", additive ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.get(texture));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(staging_.size() * sizeof(Instance)), staging_.data(),
                 GL_STREAM_DRAW);
    GlDriverCall draw;
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(staging_.size()));
}

// Sorts the caller's list in place, so its order is changed afterwards.
int GlParticlePass::draw(std::vector<ParticleSystem*>& systems, const GlEye& eye,
                         const GlFrameLighting& lighting, GlTextureCache& textures,
                         int maxPerSystem) {
    if (systems.empty()) return 0;
    auto distance = [&](ParticleSystem* s) {
        return glm::length(s->bounds().center - eye.position);
    };
    // Blending needs the farthest first. The order holds between systems, by the centres of their
    // bounds; particles within one keep their own order.
    std::sort(systems.begin(), systems.end(),
              [&](auto* a, auto* b) { return distance(a) > distance(b); });
    program_.use();
    program_.set("uViewProjection", eye.viewProjection);
    program_.set("uCameraRight", eye.right);
    program_.set("uCameraUp", eye.up);
    program_.set("uTexture", 0);
    lighting.apply(program_, eye.position);
    glEnable(GL_BLEND);
    // Particles leave the depth buffer alone, so a near one does not cut out those drawn after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    int calls = 0;
    for (ParticleSystem* system : systems) {
        fill(*system, maxPerSystem);
        // A system with nothing to show costs no upload and is not counted as a call.
        if (staging_.empty()) continue;
        drawSystem(*system, textures);
        ++calls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    return calls;
}

}  // namespace ragbox
