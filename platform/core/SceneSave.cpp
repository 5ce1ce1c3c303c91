/*
 * Writes a scene to a JSON document that SceneLoader can read back, and checks such documents
 * before they are loaded. The capture first makes sibling names unique for as long as it runs,
 * then walks down from each root it saves, nesting children inside their parents and writing for
 * each component only the fields that differ from a fresh one. The defaults come from a cache
 * filled on the first use of each type, so a field left out means its default value.
 */
#include "platform/core/SceneSave.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace ragbox {
namespace {

/// References in a file are paths of names, and the first object of a name wins, so two
/// spawned humans both called "Human" would share one set of limbs when loaded. While the
/// scene is written, every name that repeats among its siblings gets a number; the live
/// objects get their names back afterwards.
class UniqueNames {
public:
    // Numbers the roots, then each object's children separately, since names only need to differ
    // among siblings. Roots kept across loads take part too, although capture does not write them.
    explicit UniqueNames(Scene& scene) {
        renameSiblings(scene.roots());
        for (GameObject* object : scene.objectsInHierarchyOrder()) {
            std::vector<GameObject*> children;
            for (Transform* child : object->transform().children()) {
                children.push_back(&child->gameObject());
            }
            renameSiblings(children);
        }
    }
    // Runs when capture ends, by return or by exception, so the objects must outlive this one.
    // Each object has one set of siblings and so at most one entry here.
    ~UniqueNames() {
        for (auto& [object, name] : original_) object->setName(std::move(name));
    }
    UniqueNames(const UniqueNames&) = delete;
    UniqueNames& operator=(const UniqueNames&) = delete;

private:
    void renameSiblings(const std::vector<GameObject*>& siblings) {
        std::unordered_map<std::string, int> seen;
        // Enters every name before any renaming, so a made-up name cannot clash with a later
        // sibling: "Crate", "Crate", "Crate (2)" become "Crate", "Crate (3)", "Crate (2)".
        for (GameObject* object : siblings) seen[object->name()] += 0;
        std::unordered_map<std::string, int> count;
        for (GameObject* object : siblings) {
            int n = ++count[object->name()];
            if (n == 1) continue;
            std::string name = freeName(object->name(), n, seen);
            original_.emplace_back(object, object->name());
            object->setName(name);
        }
    }
    static std::string freeName(const std::string& base, int n,
                                std::unordered_map<std::string, int>& seen) {
        std::string name;
        do {
            name = base + " (" + std::to_string(n++) + ")";
        } while (seen.count(name));
        // Taken from now on, so the next duplicate moves past it.
        seen[name] = 0;
        return name;
    }

    std::vector<std::pair<GameObject*, std::string>> original_;
};

}  // namespace

Json SceneSave::capture(Scene& scene, Json info) {
    UniqueNames names(scene);
    Json objects = Json::array();
    for (GameObject* root : scene.roots()) {
        if (!root->keptAcrossLoads()) objects.push_back(captureObject(*root));
    }
    Json save{{"format", kFormat}, {"version", kVersion}};
    // Copied after the marks, so `info` must not hold "format" or "version": its values would
    // replace them and checkDocument could refuse the save.
    for (auto& [key, value] : info.items()) save[key] = value;
    return Json{{"name", scene.name()}, {"save", save}, {"objects", objects}};
}

Json SceneSave::captureObject(const GameObject& object) {
    const Transform& t = object.transform();
    Json entry{{"name", object.name()},
               {"tag", object.tag()},
               {"layer", object.layer()},
               {"active", object.activeSelf()},
               {"position", FieldCodec<Vector3>::save(t.localPosition())},
               {"rotation", FieldCodec<Quaternion>::save(t.localRotation())},
               {"scale", FieldCodec<Vector3>::save(t.localScale())}};
    entry["components"] = captureComponents(object);
    Json children = Json::array();
    for (const Transform* child : t.children())
        children.push_back(captureObject(child->gameObject()));
    if (!children.empty()) entry["children"] = children;
    return entry;
}

Json SceneSave::captureComponents(const GameObject& object) {
    Json components = Json::array();
    // The first component is the transform, written as the object's pose.
    for (size_t i = 1; i < object.components().size(); ++i) {
        const Component& c = *object.components()[i];
        // The type is written even when every field is at its default, or the component itself
        // would be lost.
        Json entry{{"type", c.type().name()}};
        const Json& defaults = defaultFields(c.type());
        for (const FieldInfo* field : c.type().allFields()) {
            Json value = field->save(c);
            if (value != defaults[field->name]) entry[field->name] = std::move(value);
        }
        components.push_back(std::move(entry));
    }
    return components;
}

const Json& SceneSave::defaultFields(const TypeInfo& type) {
    static std::unordered_map<const TypeInfo*, Json> known;
    auto found = known.find(&type);
    if (found != known.end()) return found->second;
    Json fields = Json::object();
    if (std::unique_ptr<Component> fresh = type.create()) {
        for (const FieldInfo* field : type.allFields()) fields[field->name] = field->save(*fresh);
    }
    // The returned reference stays valid as more types are added, because unordered_map does not
    // move its elements when it grows.
    return known.emplace(&type, std::move(fields)).first->second;
}

std::string SceneSave::checkDocument(const Json& document) {
    if (!document.is_object() || !document.contains("save")) return "it is not a saved game";
    const Json& save = document["save"];
    if (!save.is_object() || save.value("format", std::string()) != kFormat) {
        return "it is not a saved game";
    }
    // The integer test comes first so that a version given as text or a fraction is refused, not
    // converted. Only an exact match passes, so raising kVersion refuses every earlier save.
    if (!save.contains("version") || !save["version"].is_number_integer() ||
        save["version"].get<int>() != kVersion) {
        return "it was saved by another version of the game";
    }
    if (!document.contains("objects") || !document["objects"].is_array()) {
        return "it holds no objects";
    }
    return {};
}

}  // namespace ragbox
