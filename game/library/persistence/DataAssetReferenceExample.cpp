/*
 * Does all its work in one start step; the number is logged before the template is checked, so an
 * asset without a template still produces its log line.
 */
#include "game/library/persistence/DataAssetReferenceExample.h"

#include "game/library/persistence/NumberText.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void DataAssetReferenceExample::onStart() {
    // Turns a null pointer into a MissingReference before the dereference on the next line.
    if (!dataAssetReference) throw MissingReference("missing reference 'dataAssetReference'");
    const TestDataAsset& asset = *dataAssetReference;
    log().info(numberText(asset.exampleFloat));
    GameObject& original = require(asset.templateReference, "dataAssetReference.templateReference");
    spawn(original, asset.exampleVector, kIdentityRotation);
}

void DataAssetReferenceExample::describe(TypeBuilder<DataAssetReferenceExample>& t) {
    t.field("dataAssetReference", &DataAssetReferenceExample::dataAssetReference);
}

}  // namespace ragbox
