/*
 * Draws one iris index and one outfit index at start and applies them to three renderers. Both
 * lists must pass their check before either draw, so a bad list leaves the whole look unchanged,
 * not half of it.
 */
#include "game/meta/RandomSkin.h"

#include "game/meta/MaterialChoice.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void RandomSkin::onStart() {
    if (!listHoldsMaterials(*this, iris, "iris") || !listHoldsMaterials(*this, outFit, "outFit"))
        return;
    // The draws are independent, so any iris can meet any outfit.
    irisNum = random().range(0, int(iris.size()));
    outFitNum = random().range(0, int(outFit.size()));
    require(iris1, "iris1").setMaterial(iris[size_t(irisNum)]);
    require(iris2, "iris2").setMaterial(iris[size_t(irisNum)]);
    require(outFit1, "outFit1").setMaterial(outFit[size_t(outFitNum)]);
}

void RandomSkin::describe(TypeBuilder<RandomSkin>& t) {
    t.field("iris", &RandomSkin::iris)
        .field("outFit", &RandomSkin::outFit)
        .field("iris1", &RandomSkin::iris1)
        .field("iris2", &RandomSkin::iris2)
        .field("outFit1", &RandomSkin::outFit1)
        .field("irisNum", &RandomSkin::irisNum)
        .field("outFitNum", &RandomSkin::outFitNum);
}

}  // namespace ragbox
