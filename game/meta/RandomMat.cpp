/*
 * Draws one index at start, keeps it in outFitNum and puts that material on the renderer; a list
 * that fails the check leaves both untouched.
 */
#include "game/meta/RandomMat.h"

#include "game/meta/MaterialChoice.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void RandomMat::onStart() {
    if (!listHoldsMaterials(*this, Mat, "Mat")) return;
    outFitNum = random().range(0, int(Mat.size()));
    require(OBJ, "OBJ").setMaterial(Mat[size_t(outFitNum)]);
}

void RandomMat::describe(TypeBuilder<RandomMat>& t) {
    t.field("Mat", &RandomMat::Mat)
        .field("OBJ", &RandomMat::OBJ)
        .field("outFitNum", &RandomMat::outFitNum);
}

}  // namespace ragbox
