#pragma once
// Draws particle systems as camera-facing quads: one instanced call per system, systems
// back to front, blended by alpha or added (flashes and sparks).
#include <memory>
#include <vector>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlProgram.h"

namespace ragbox {

class GlTextureCache;
class ParticleSystem;
class Texture2D;
struct GlFrameLighting;

/// The camera as the particle and line passes need it.
struct GlEye {
    Matrix4 viewProjection;
    Vector3 position;
    Vector3 right;
    Vector3 up;
};

class GlParticlePass {
public:
    GlParticlePass();
    ~GlParticlePass();
    GlParticlePass(const GlParticlePass&) = delete;
    GlParticlePass& operator=(const GlParticlePass&) = delete;

    /// Sorts `systems` back to front and draws at most `maxPerSystem` particles of each.
    /// Returns the number of draw calls.
    int draw(std::vector<ParticleSystem*>& systems, const GlEye& eye,
             const GlFrameLighting& lighting, GlTextureCache& textures, int maxPerSystem);

private:
    struct Instance {
        Vector4 positionSize;
        Vector4 color;
        float rotation;
    };
    void fill(const ParticleSystem& system, int maxParticles);
    void drawSystem(const ParticleSystem& system, GlTextureCache& textures);

    GlProgram program_;
    GLuint vertexArray_ = 0;
    GLuint instanceBuffer_ = 0;
    std::vector<Instance> staging_;
    std::shared_ptr<Texture2D> defaultTexture_;
};

}  // namespace ragbox
