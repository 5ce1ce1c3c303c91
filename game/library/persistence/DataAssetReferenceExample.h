#pragma once
// Shows how a behaviour reads a shared data asset: at the start step it logs the asset's
// number and places a copy of the asset's template at the asset's position, unrotated. The
// asset, and the template inside it, are required.
#include <memory>

#include "game/library/persistence/TestDataAsset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class DataAssetReferenceExample : public Behaviour {
public:
    /// The asset to read.
    std::shared_ptr<TestDataAsset> dataAssetReference;

    void onStart() override;
    static void describe(TypeBuilder<DataAssetReferenceExample>& t);
};

}  // namespace ragbox
