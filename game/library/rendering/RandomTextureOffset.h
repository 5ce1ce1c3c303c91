#pragma once
// Jumps the offset of named textures on shared materials to a fresh random place every
// frame (static, glitching screens). The materials are assets, so every object drawn with
// one flickers together; the destroy step puts each offset back to (0, 0) so the asset is
// left as it was found. An entry with no material ends that frame's work at that entry
// (the entries before it have been moved); at destroy such entries are skipped and the rest
// are still restored.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/effects/StructFields.h"
#include "platform/render/Material.h"

namespace ragbox {

class RandomTextureOffset : public Behaviour {
public:
    /// One shared material and the texture property of it that jumps.
    struct MaterialInfo {
        /// A shared material asset (named by its asset name in scene files).
        std::shared_ptr<Material> material;
        /// The texture property whose offset jumps.
        std::string textureName = Material::kMainTexture;

        static void describe(StructFields<MaterialInfo>& s);
    };

    /// Moved in list order every frame tick.
    std::vector<MaterialInfo> materialInfoList;

    void onFrame() override;
    void onDestroy() override;
    static void describe(TypeBuilder<RandomTextureOffset>& t);
};

template <>
struct FieldCodec<RandomTextureOffset::MaterialInfo>
    : StructCodec<RandomTextureOffset::MaterialInfo> {};

}  // namespace ragbox
