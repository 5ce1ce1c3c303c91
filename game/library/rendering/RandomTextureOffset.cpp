/*
 * Writes random offsets straight into the listed materials on every frame tick, and has the
 * destroy step walk the same list to set them to zero.
 */
#include "game/library/rendering/RandomTextureOffset.h"

#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void RandomTextureOffset::onFrame() {
    for (const MaterialInfo& info : materialInfoList) {
        // Neither this entry nor the later ones draw random numbers on this tick, so a gap also
        // changes the sequence a seeded run produces.
        if (!info.material) return;
        // Two separate draws, x first, so a seeded run repeats exactly.
        const float x = random().range(0.0f, 1.0f);
        const float y = random().range(0.0f, 1.0f);
        info.material->setTextureOffset(info.textureName, {x, y});
    }
}

void RandomTextureOffset::onDestroy() {
    for (const MaterialInfo& info : materialInfoList) {
        if (info.material) info.material->setTextureOffset(info.textureName, {0, 0});
    }
}

// Names the entry's members for StructCodec, the base of this struct's FieldCodec in the header.
void RandomTextureOffset::MaterialInfo::describe(StructFields<MaterialInfo>& s) {
    s.field("material", &MaterialInfo::material).field("textureName", &MaterialInfo::textureName);
}

void RandomTextureOffset::describe(TypeBuilder<RandomTextureOffset>& t) {
    t.field("materialInfoList", &RandomTextureOffset::materialInfoList);
}

}  // namespace ragbox
