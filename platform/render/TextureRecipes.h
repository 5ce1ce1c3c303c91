#pragma once
// Textures made from a recipe in a file instead of an image: {"recipe": "checker", ...}.
// The recipes and their members are listed in docs/scene-format.md.
#include <memory>

#include "platform/core/Json.h"
#include "platform/core/LoadContext.h"
#include "platform/render/Texture2D.h"

namespace ragbox {

class TextureRecipes {
public:
    /// Largest width or height a recipe may ask for.
    static constexpr int kMaxSide = 2048;

    /// Builds the texture a recipe object describes; fails the load on bad members.
    static std::shared_ptr<Texture2D> build(const Json& recipe, LoadContext& ctx);

    /// Two colours in `cells` x `cells` squares.
    static std::shared_ptr<Texture2D> checker(int size, int cells, Color32 a, Color32 b);
    /// `color` brightened and darkened by smooth value noise (ground, walls), with the same
    /// noise in alpha, kept below 1, for cut-out overlays that show more as "_Cutoff" falls.
    static std::shared_ptr<Texture2D> noise(int size, Color32 color, float scale, uint32_t seed);
    /// A round splash with ragged edges in alpha: blood decals.
    static std::shared_ptr<Texture2D> splat(int size, Color32 color, uint32_t seed);
    /// A soft round dot fading to transparent at its rim: particles.
    static std::shared_ptr<Texture2D> softDot(int size, Color32 color);
};

}  // namespace ragbox
