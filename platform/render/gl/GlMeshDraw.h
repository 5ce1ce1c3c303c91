#pragma once
// One mesh instance to draw: what identifies its batch, and the per-instance data the lit
// and depth programs read (attribute locations 3 to 13, see GlShaders).
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ragbox {

struct GlMeshInstance {
    Vector4 model[4];
    /// Columns of the normal matrix; w holds receives-shadows, glossiness and double-sided.
    Vector4 normal[3];
    Vector4 color;
    /// xy texture offset, zw texture scale.
    Vector4 uv;
    /// rgb emission, a the cut-out threshold.
    Vector4 emission;
};

struct GlMeshDraw {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Texture2D> texture;
    RenderMode mode = RenderMode::Opaque;
    bool doubleSided = false;
    bool decal = false;
    /// From the camera, for drawing see-through things back to front.
    float distance = 0;
    GlMeshInstance instance;

    /// Whether the surface has a cut-out threshold, so needs the program that discards.
    bool cutsOut() const { return instance.emission.w > 0.0f; }
    /// Whether the surface has a glossiness, so needs the program that adds highlights.
    bool glossy() const { return instance.normal[1].w > 0.0f; }
    /// Whether `other` can share this draw's instanced call.
    bool sameBatch(const GlMeshDraw& other) const {
        return mesh == other.mesh && texture == other.texture && mode == other.mode &&
               doubleSided == other.doubleSided && decal == other.decal &&
               cutsOut() == other.cutsOut() && glossy() == other.glossy();
    }
};

/// The instance data of a renderer with world matrix `world` drawn with `material`.
GlMeshInstance makeMeshInstance(const Matrix4& world, const Material& material,
                                bool receiveShadows);

/// Whether `material` cuts out its whole surface (a "_Cutoff" of 1 or more, as wound overlays
/// have at full health): nothing of it shows, so it is neither drawn nor casts a shadow.
bool cutsOutEverything(const Material& material);

}  // namespace ragbox
