#pragma once
// A data asset: a number, a position and a template kept in a file of their own rather than
// on any scene object, so that many scenes and behaviours can read the same values.
//
// Loader: a field of this type is written in a scene or template file as the asset's name,
// "example_data", read from assets/data/example_data.json (looked up beside the file being
// loaded, as materials are), or as the same object inline. The file holds
//
//   {"exampleFloat": 2.5, "exampleVector": [0, 3, 0], "templateReference": "template:crate"}
//
// with every member optional (0, the origin and no template) and no others allowed. Bad
// values are reported with the asset file and the JSON pointer; a template that does not
// exist is reported at the field that named the asset. Each field that names the asset reads
// the file afresh (the values are read-only, so nothing depends on two fields sharing one
// copy); copies of a component share the asset of the original.
#include <memory>
#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

namespace ragbox {

class TestDataAsset {
public:
    /// Example number.
    float exampleFloat = 0;
    /// Example position.
    Vector3 exampleVector{0};
    /// Example template (the root of a template, or null).
    Ref<GameObject> templateReference;

    /// The asset's name when it came from assets/data/, empty when given inline.
    const std::string& assetName() const { return assetName_; }

    /// Reads the asset `name` for a field being loaded in `ctx`; fails the load on bad content.
    static std::shared_ptr<TestDataAsset> loadNamed(LoadContext& ctx, const std::string& name);
    /// Reads an asset object: values are checked in `valuesCtx`, references resolve in `refCtx`
    /// (the scene or template file that uses the asset).
    static std::shared_ptr<TestDataAsset> read(const Json& j, LoadContext& valuesCtx,
                                               LoadContext& refCtx);
    /// The asset's values as an inline object.
    Json toJson() const;

private:
    static void readTemplate(const Json& j, const std::shared_ptr<TestDataAsset>& asset,
                             LoadContext& valuesCtx, LoadContext& refCtx);

    std::string assetName_;
};

template <>
struct FieldCodec<std::shared_ptr<TestDataAsset>> {
    static void load(const Json& j, std::shared_ptr<TestDataAsset>& out, LoadContext& ctx);
    static Json save(const std::shared_ptr<TestDataAsset>& asset);
    static void copy(const std::shared_ptr<TestDataAsset>& from, std::shared_ptr<TestDataAsset>& to,
                     const RefRemap&) {
        to = from;
    }
};

}  // namespace ragbox
