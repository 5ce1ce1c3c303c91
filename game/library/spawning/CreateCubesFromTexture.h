#pragma once
// Builds a picture out of cubes at the start step: one copy of `cube` per texture pixel whose
// alpha is above `alphaThreshold` (on the 0..255 scale, so a pixel exactly at it makes no
// cube), at column x and row y (bottom row 0) one scene unit apart along the own right and up
// axes, world-aligned. Each exact RGBA value gets one material: the first cube of a colour
// tints its own material and later cubes of that colour share it. The palette lives as long
// as the behaviour, so building again reuses it.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Texture2D.h"

namespace ragbox {

class Material;
class Renderer;

class CreateCubesFromTexture : public Behaviour {
public:
    /// The cube template, named through its renderer (required).
    Ref<Renderer> cube;
    /// The picture (required).
    std::shared_ptr<Texture2D> texture;
    /// Pixels with alpha at or below this (0..255) make no cube.
    float alphaThreshold = 50;
    /// Material per exact RGBA value (packColor32), filled while building.
    std::map<uint32_t, std::shared_ptr<Material>> palette;

    void onStart() override;
    /// Places the cubes for every pixel of the texture.
    void build();
    static void describe(TypeBuilder<CreateCubesFromTexture>& t);

private:
    void placeCube(Renderer& original, int x, int y, Color32 pixel);
    Renderer& copyOf(Renderer& original, const Vector3& position);
    void paint(Renderer& copy, Color32 pixel);
};

}  // namespace ragbox
