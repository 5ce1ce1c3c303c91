/*
 * Writes a save's component fields onto objects already built from it, logging what fails. apply
 * pairs each saved object with its root by position, applyObject walks the entry and the live tree
 * side by side, and applyComponents finds the component for each entry, whose fields applyFields
 * sets where they differ. One LoadContext goes through the whole walk, and what the loads defer to
 * it is resolved once at the end.
 */
#include "platform/core/SavedState.h"

#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/LoadError.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneSave.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/TypeRegistry.h"

namespace ragbox {

SavedState::SavedState(Json objects, const std::vector<GameObject*>& roots, std::string file)
    : objects_(std::move(objects)), file_(std::move(file)) {
    for (GameObject* root : roots) roots_.emplace_back(root);
}

void SavedState::apply(Scene& scene, TemplateLibrary& templates, Log& log) {
    LoadContext ctx(file_);
    ObjectBuilder resolver(scene, templates, ctx, ObjectBuilder::Scope::Scene);
    resolver.setRoots(scene.roots());
    auto scope = ctx.enter("objects");
    for (size_t i = 0; i < roots_.size() && i < objects_.size(); ++i) {
        auto itemScope = ctx.enter(i);
        // A root destroyed since construction reads as null through its Ref and is skipped, while
        // its index still counts, so later roots keep their own entries.
        if (GameObject* root = roots_[i].get()) applyObject(*root, objects_[i], ctx, log);
    }
    try {
        ctx.resolveDeferred();
    } catch (const LoadError& e) {
        log.error(std::string("restoring the save: ") + e.what());
    }
}

void SavedState::applyObject(GameObject& object, const Json& entry, LoadContext& ctx, Log& log) {
    // A name mismatch skips the whole subtree, since neither components nor children are visited.
    if (entry.value("name", std::string()) != object.name()) return;
    if (entry.contains("components")) {
        auto scope = ctx.enter("components");
        applyComponents(object, entry["components"], ctx, log);
    }
    if (!entry.contains("children")) return;
    auto scope = ctx.enter("children");
    const Json& children = entry["children"];
    const auto& live = object.transform().children();
    for (size_t i = 0; i < children.size() && i < live.size(); ++i) {
        auto childScope = ctx.enter(i);
        applyObject(live[i]->gameObject(), children[i], ctx, log);
    }
}

void SavedState::applyComponents(GameObject& object, const Json& list, LoadContext& ctx, Log& log) {
    // The n-th entry of a type belongs to the n-th component of that type, as at load.
    std::unordered_map<const TypeInfo*, int> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        auto scope = ctx.enter(i);
        const Json& entry = list[i];
        const TypeInfo* type = TypeRegistry::instance().find(entry.value("type", std::string()));
        if (!type) continue;
        int wanted = seen[type]++;
        for (auto& c : object.components()) {
            // wanted drops only on components of the right type. For the second entry of a type it
            // starts at 1: the first match lowers it to 0 and is passed over, the second is
            // applied.
            if (&c->type() != type || wanted-- > 0) continue;
            applyFields(*c, entry, ctx, log);
            break;
        }
    }
}

void SavedState::applyFields(Component& component, const Json& entry, LoadContext& ctx, Log& log) {
    const Json& defaults = SceneSave::defaultFields(component.type());
    for (const FieldInfo* field : component.type().allFields()) {
        const std::string& key = field->name;
        // A field the save leaves out is compared with the type's default, so a start step's
        // change to it is undone as well.
        const Json& value = entry.contains(key) ? entry[key] : defaults[key];
        if (field->save(component) == value) continue;
        auto scope = ctx.enter(key);
        try {
            field->load(component, value, ctx);
        } catch (const LoadError& e) {
            log.error(std::string("restoring the save: ") + e.what());
        }
    }
}

}  // namespace ragbox
