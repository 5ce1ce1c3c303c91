#pragma once
// Sorts the registered renderers of a frame into what each pass draws for one view: opaque
// and cut-out meshes grouped into batches, decals, see-through meshes back to front,
// particle systems and lines. World matrices are computed once per frame and shared by the
// shadow pass and every camera.
#include <vector>

#include "platform/render/Frustum.h"
#include "platform/render/gl/GlMeshDraw.h"

namespace ragbox {

class Renderer;
class ParticleSystem;
class LineRenderer;

/// What one view culls with: its frustum, layers, position and how far it draws.
struct GlView {
    Frustum frustum;
    LayerMask layers;
    Vector3 position;
    float drawDistance;
};

struct GlViewDraws {
    std::vector<GlMeshDraw> opaque;
    std::vector<GlMeshDraw> decals;
    std::vector<GlMeshDraw> transparent;
    std::vector<ParticleSystem*> particles;
    std::vector<LineRenderer*> lines;
};

class GlDrawCollector {
public:
    GlDrawCollector();

    /// Takes this frame's renderers and computes their world matrices and bounds.
    void prepare(const std::vector<Renderer*>& renderers);
    /// Everything `view` sees, sorted for drawing.
    void collect(const GlView& view, GlViewDraws& out) const;
    /// The opaque meshes that cast shadows inside `view` (the sun's volume), by mesh.
    /// Casters smaller than `coarseBelow` (world units across) go in as their coarse
    /// stand-ins, whose outline differs from the shape's by less than a shadow texel.
    void collectShadowCasters(const GlView& view, float coarseBelow,
                              std::vector<GlMeshDraw>& out) const;

private:
    struct Entry {
        Renderer* renderer;
        Matrix4 world;
        Bounds bounds;
    };
    bool sees(const GlView& view, const Entry& entry) const;
    /// `mesh` or, where its `bounds` are small for their `distance` from the eye, its coarse
    /// stand-in.
    static const std::shared_ptr<Mesh>& detailFor(const std::shared_ptr<Mesh>& mesh,
                                                  const Bounds& bounds, float distance);
    void addMesh(const Entry& entry, const GlView& view, GlViewDraws& out) const;
    void addDecal(const Entry& entry, const GlView& view, GlViewDraws& out) const;

    std::vector<Entry> entries_;
    std::shared_ptr<Mesh> decalQuad_;
    std::shared_ptr<Material> defaultMaterial_;
    std::shared_ptr<Material> defaultDecalMaterial_;
};

}  // namespace ragbox
