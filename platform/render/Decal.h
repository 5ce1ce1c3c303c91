#pragma once
// A flat mark laid on a surface (blood): a unit square in the object's XY plane, seen from
// the side its forward axis points to, so a decal spawned with forward along a surface
// normal lies on that surface. Scale x and y size it. All decals that share a texture and
// render mode are drawn together in one instanced draw, slightly pulled towards the camera
// so they never fight with the surface under them.
#include "platform/render/Renderer.h"

namespace ragbox {

class Decal : public Renderer {
public:
    Decal() : Renderer(RendererKind::Decal) {}

    Bounds localBounds() const override { return {Vector3(0), Vector3(0.5f, 0.5f, 0.01f)}; }
};

}  // namespace ragbox
