/*
 * Turns JSON into a data asset and back. The field codec sends a string to loadNamed, which parses
 * the named file, and an inline object straight to read; both paths share the member check and the
 * value reading. Two contexts travel along: one places the values for error messages, the other
 * belongs to the scene or template being loaded and resolves the template reference later. For an
 * inline asset they are the same context.
 */
#include "game/library/persistence/TestDataAsset.h"

#include <filesystem>

#include "platform/core/FieldCodec.h"
#include "platform/core/LoadError.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/RenderAssets.h"

namespace ragbox {
namespace {

// Rejects unknown names instead of skipping them, since a misspelt member would otherwise silently
// leave its default in place.
void checkMembers(const Json& j, LoadContext& ctx) {
    if (!j.is_object())
        ctx.fail(std::string("a data asset is a name or an object, not ") + jsonKind(j));
    for (auto& [key, value] : j.items()) {
        if (key == "exampleFloat" || key == "exampleVector" || key == "templateReference") continue;
        // Entering the member first makes the failure point at it rather than at the whole asset.
        auto scope = ctx.enter(key);
        ctx.fail("unknown member '" + key +
                 "' of a data asset (exampleFloat, exampleVector, templateReference)");
    }
}

template <class T>
void readMember(const Json& j, const char* name, T& out, LoadContext& ctx) {
    auto it = j.find(name);
    // An absent member leaves `out` untouched, which is how the defaults of a fresh asset survive.
    if (it == j.end()) return;
    auto scope = ctx.enter(name);
    FieldCodec<T>::load(*it, out, ctx);
}

}  // namespace

std::shared_ptr<TestDataAsset> TestDataAsset::loadNamed(LoadContext& ctx, const std::string& name) {
    std::string path = RenderAssets::pathFor(ctx, "data", name, ".json");
    try {
        Json document = SceneLoader::parseFile(path);
        // The file gets a context of its own so that bad values are reported against it; the
        // caller's services, when present, are handed over for the codecs to use.
        LoadContext fileCtx(path);
        if (ctx.services()) fileCtx.setServices(*ctx.services());
        auto asset = read(document, fileCtx, ctx);
        // The stem of "assets/data/example_data.json" is "example_data", the form in which save
        // writes the asset back.
        asset->assetName_ = std::filesystem::path(path).stem().string();
        return asset;
    } catch (const LoadError& e) {
        // Raises the file's message again through the outer context. This relies on fail not
        // returning, as no value follows it.
        ctx.fail("data asset '" + name + "': " + e.what());
    }
}

std::shared_ptr<TestDataAsset> TestDataAsset::read(const Json& j, LoadContext& valuesCtx,
                                                   LoadContext& refCtx) {
    checkMembers(j, valuesCtx);
    auto asset = std::make_shared<TestDataAsset>();
    readMember(j, "exampleFloat", asset->exampleFloat, valuesCtx);
    readMember(j, "exampleVector", asset->exampleVector, valuesCtx);
    if (auto it = j.find("templateReference"); it != j.end()) {
        auto scope = valuesCtx.enter("templateReference");
        readTemplate(*it, asset, valuesCtx, refCtx);
    }
    return asset;
}

void TestDataAsset::readTemplate(const Json& j, const std::shared_ptr<TestDataAsset>& asset,
                                 LoadContext& valuesCtx, LoadContext& refCtx) {
    if (j.is_null()) return;
    // An asset belongs to no scene, so the only objects it can name are templates.
    if (!j.is_string() || !j.get<std::string>().starts_with("template:")) {
        valuesCtx.fail("expected a template reference \"template:NAME\" or null");
    }
    // Resolution waits, so the lambda holds the shared pointer by value to keep the asset alive
    // until then. It must go through `refCtx`: for a named asset `valuesCtx` is a local of
    // loadNamed and is gone once that returns.
    refCtx.defer(j.get<std::string>(), [asset](const ResolvedTarget& target) {
        asset->templateReference = target.object;
        return std::string();
    });
}

Json TestDataAsset::toJson() const {
    return {{"exampleFloat", FieldCodec<float>::save(exampleFloat)},
            {"exampleVector", FieldCodec<Vector3>::save(exampleVector)},
            {"templateReference", FieldCodec<Ref<GameObject>>::save(templateReference)}};
}

void FieldCodec<std::shared_ptr<TestDataAsset>>::load(const Json& j,
                                                      std::shared_ptr<TestDataAsset>& out,
                                                      LoadContext& ctx) {
    if (j.is_null())
        out = nullptr;
    else if (j.is_string())
        out = TestDataAsset::loadNamed(ctx, j.get<std::string>());
    else
        out = TestDataAsset::read(j, ctx, ctx);
}

Json FieldCodec<std::shared_ptr<TestDataAsset>>::save(const std::shared_ptr<TestDataAsset>& asset) {
    if (!asset) return nullptr;
    // A named asset is saved as its name alone, so values changed in memory are not written; an
    // inline one is written out in full.
    if (!asset->assetName().empty()) return asset->assetName();
    return asset->toJson();
}

}  // namespace ragbox
