/*
 * Turns JSON object entries into live scene objects and reference texts into the objects or
 * components they name. build() validates an entry, creates an object or copies a template, then
 * applies members, components and children, recursing for each child. The constructor registers
 * the builder as the context's resolver, and errors are raised through that same context.
 * References that do not name a template start from the roots given to setRoots(), so those must
 * be set before such references are resolved. One object count runs across all build() calls of a
 * builder.
 */
#include "platform/core/ObjectBuilder.h"

#include <algorithm>
#include <set>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadError.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SpawnRefused.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/TypeRegistry.h"

namespace ragbox {
namespace {

// build() rejects any key outside this set, so a member newly read by applyObjectMembers() has to
// be listed here as well.
const std::set<std::string, std::less<>> kObjectMembers = {
    "name",     "tag",   "layer",    "active",     "position",
    "rotation", "scale", "template", "components", "children"};

constexpr std::string_view kTemplatePrefix = "template:";

/// How many objects a tree holds and how many levels sit below its root.
struct Extent {
    size_t objects = 0;
    int height = 0;
};

// Recursion is bounded: every template's own tree passed the same depth check when it loaded.
Extent measure(const Transform& root) {
    // The root counts itself, so a leaf measures one object and height 0. A root with two
    // children, one of which has a child of its own, measures 4 objects and height 2.
    Extent extent{1, 0};
    for (const Transform* child : root.children()) {
        const Extent below = measure(*child);
        extent.objects += below.objects;
        extent.height = std::max(extent.height, below.height + 1);
    }
    return extent;
}

}  // namespace

ObjectBuilder::ObjectBuilder(Scene& scene, TemplateLibrary& templates, LoadContext& context,
                             Scope scope)
    : scene_(scene), templates_(templates), ctx_(context), scope_(scope) {
    ctx_.setResolver(*this);
}

GameObject& ObjectBuilder::build(const Json& entry, Transform* parent, int depth) {
    // The root entry has depth 0, so kMaxDepth levels may sit below it. Testing on entry also
    // bounds the recursion over children.
    if (depth > SceneLoader::kMaxDepth) ctx_.fail("objects are nested too deeply");
    if (!entry.is_object())
        ctx_.fail(std::string("expected an object entry, got ") + jsonKind(entry));
    // All keys are checked before makeObject(), so a misspelt member fails before this entry has
    // put anything into the scene.
    for (auto& [key, value] : entry.items()) {
        if (!kObjectMembers.count(key)) ctx_.fail("unknown object member '" + key + "'");
    }
    GameObject& object = makeObject(entry, parent, depth);
    // Runs after the object exists, so members given in the entry replace what a template copy
    // brought, and absent ones keep the copy's values.
    applyObjectMembers(object, entry);
    if (entry.contains("components")) {
        auto scope = ctx_.enter("components");
        applyComponents(object, entry["components"], entry.contains("template"));
    }
    // Child entries always create further children. Unlike components, they are not matched
    // against children that a template copy already has.
    if (entry.contains("children")) {
        auto scope = ctx_.enter("children");
        const Json& children = entry["children"];
        if (!children.is_array()) ctx_.fail("expected an array of child objects");
        for (size_t i = 0; i < children.size(); ++i) {
            auto childScope = ctx_.enter(i);
            build(children[i], &object.transform(), depth + 1);
        }
    }
    return object;
}

GameObject& ObjectBuilder::makeObject(const Json& entry, Transform* parent, int depth) {
    // Counts one object for the entry itself, before it is created. For a template this stands for
    // the root of the copy.
    if (++objectsBuilt_ > SceneLoader::kMaxObjects) ctx_.fail("too many objects in one file");
    if (!entry.contains("template")) {
        std::string name = "GameObject";
        if (entry.contains("name")) {
            auto scope = ctx_.enter("name");
            FieldCodec<std::string>::load(entry["name"], name, ctx_);
        }
        return scene_.createObject(name, parent);
    }
    auto scope = ctx_.enter("template");
    std::string name;
    FieldCodec<std::string>::load(entry["template"], name, ctx_);
    // Stops cycles: if A nests B and B nests A, the request for A arrives while A is still loading
    // and fails here instead of recursing.
    if (templates_.isLoading(name)) ctx_.fail("template '" + name + "' is nested inside itself");
    GameObject& source = loadTemplate(name);
    // A copy counts with its whole tree, so templates of templates cannot multiply past the
    // limits that each file keeps on its own.
    const Extent extent = measure(source.transform());
    // The root was already counted above, so a template of 5 objects adds 4 here.
    objectsBuilt_ += extent.objects - 1;
    // Both limits are tested before instantiate(), so an oversized tree is refused without being
    // copied.
    if (objectsBuilt_ > SceneLoader::kMaxObjects) ctx_.fail("too many objects in one file");
    // A copy placed at depth 3 with height 2 has its deepest object at depth 5, and that is the
    // depth compared with the limit.
    if (depth + extent.height > SceneLoader::kMaxDepth) ctx_.fail("objects are nested too deeply");
    try {
        return scene_.instantiate(source, parent);
    } catch (const SpawnRefused& e) {
        ctx_.fail(e.what());  // the scene in force and this file together pass the budget
    }
}

void ObjectBuilder::applyObjectMembers(GameObject& object, const Json& entry) {
    if (entry.contains("name")) {
        auto scope = ctx_.enter("name");
        std::string name;
        FieldCodec<std::string>::load(entry["name"], name, ctx_);
        object.setName(name);
    }
    if (entry.contains("tag")) {
        auto scope = ctx_.enter("tag");
        std::string tag;
        FieldCodec<std::string>::load(entry["tag"], tag, ctx_);
        object.setTag(tag);
    }
    if (entry.contains("layer")) {
        auto scope = ctx_.enter("layer");
        int layer = codec::readInt(entry["layer"], ctx_);
        if (layer < 0 || layer >= kLayerCount) ctx_.fail("layer must be 0..31");
        object.setLayer(layer);
    }
    Transform& t = object.transform();
    if (entry.contains("position")) {
        auto scope = ctx_.enter("position");
        Vector3 p;
        FieldCodec<Vector3>::load(entry["position"], p, ctx_);
        t.setLocalPosition(p);
    }
    if (entry.contains("rotation")) {
        auto scope = ctx_.enter("rotation");
        Quaternion q;
        FieldCodec<Quaternion>::load(entry["rotation"], q, ctx_);
        t.setLocalRotation(q);
    }
    if (entry.contains("scale")) {
        auto scope = ctx_.enter("scale");
        Vector3 s;
        FieldCodec<Vector3>::load(entry["scale"], s, ctx_);
        t.setLocalScale(s);
    }
    // Applied last here, so name, tag, layer and transform are set before the active state
    // changes. Components and children from the entry follow only after this method.
    if (entry.contains("active")) {
        auto scope = ctx_.enter("active");
        bool active = true;
        FieldCodec<bool>::load(entry["active"], active, ctx_);
        object.setActive(active);
    }
}

void ObjectBuilder::applyComponents(GameObject& object, const Json& list, bool fromTemplate) {
    if (!list.is_array()) ctx_.fail("expected an array of components");
    // The template's components, each overridden by at most one entry: a second entry loading
    // the same fields again would leave the first one's deferred references pointing into
    // storage the reload freed.
    std::vector<Component*> overridable;
    // The list is taken before any entry is applied, so a component added by an earlier entry is
    // never overridden by a later one. Without a template it stays empty.
    if (fromTemplate) {
        for (auto& c : object.components()) overridable.push_back(c.get());
    }
    for (size_t i = 0; i < list.size(); ++i) {
        auto scope = ctx_.enter(i);
        const Json& entry = list[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            ctx_.fail("a component is an object with a \"type\" name");
        }
        std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::instance().find(typeName);
        if (!type) {
            auto typeScope = ctx_.enter("type");
            ctx_.fail("unknown component type '" + typeName + "'");
        }
        Component* component = nullptr;
        // A Transform entry addresses the transform the object already has and never adds a second
        // one.
        if (type->name() == "Transform") {
            component = &object.transform();
        } else {
            // On a template instance the n-th entry of a type overrides the template's n-th
            // component of that type; entries beyond those add components.
            auto match = std::find_if(overridable.begin(), overridable.end(),
                                      [type](Component* c) { return &c->type() == type; });
            // The match needs exactly the same type; a template component of a derived type is not
            // overridden by an entry naming its base.
            if (match != overridable.end()) {
                component = *match;
                // Removing the match lets the next entry of this type reach the next component.
                // With two template components and three entries, the first two entries override
                // in order and the third adds a component.
                overridable.erase(match);
            }
        }
        if (!component) {
            if (type->abstract()) ctx_.fail(typeName + " is abstract and cannot be added");
            component = object.addComponent(*type);
        }
        // Only fields present in the entry are loaded; the others keep the template's or the new
        // component's values.
        applyFields(*component, entry);
    }
}

void ObjectBuilder::applyFields(Component& component, const Json& entry) {
    for (auto& [key, value] : entry.items()) {
        // "type" has already selected the component and is not looked up as a field.
        if (key == "type") continue;
        auto scope = ctx_.enter(key);
        const FieldInfo* field = component.type().findField(key);
        if (!field) ctx_.fail("unknown field '" + key + "' of " + component.type().name());
        field->load(component, value, ctx_);
    }
}

GameObject& ObjectBuilder::loadTemplate(const std::string& name) {
    try {
        return templates_.get(name, &ctx_);
    } catch (const LoadError& e) {
        // Name the place that asked for the template, then what went wrong inside it.
        std::string inner = e.what();
        // A prefix test: a message that already starts with this file's name is passed on
        // unchanged. Other errors are wrapped, so with nested templates each level can add the
        // place that asked.
        if (inner.rfind(ctx_.file(), 0) == 0) throw;
        ctx_.fail("template '" + name + "': " + inner);
    }
}

// Reads texts of the form [template:]path[:Type]. "template:Crate/Lid:Door" gives template
// "Crate", path "Lid" and type "Door". A name that is not found fills `error` and returns an empty
// target, whereas a template that fails to load raises an error through loadTemplate().
ResolvedTarget ObjectBuilder::resolve(std::string_view text, std::string& error) {
    std::string_view path = text;
    std::string_view typeName;
    bool isTemplate = path.substr(0, kTemplatePrefix.size()) == kTemplatePrefix;
    // The prefix goes before the search for a colon; otherwise "template:Crate" would be split at
    // the prefix's own colon.
    if (isTemplate) path.remove_prefix(kTemplatePrefix.size());
    // The last colon separates the type. A trailing colon leaves the type empty, which selects the
    // object itself, so "A:B:" names the object "A:B".
    size_t colon = path.rfind(':');
    if (colon != std::string_view::npos) {
        typeName = path.substr(colon + 1);
        path = path.substr(0, colon);
    }
    GameObject* object = nullptr;
    if (isTemplate) {
        size_t slash = path.find('/');
        std::string name(path.substr(0, slash));
        GameObject& root = loadTemplate(name);
        // The target is the template's own object, not a copy; nothing is instantiated for a
        // reference.
        object = &root;
        if (slash != std::string_view::npos) {
            Transform* t = root.transform().find(path.substr(slash + 1));
            object = t ? &t->gameObject() : nullptr;
            if (!object)
                error = "template '" + name + "' has no object '" +
                        std::string(path.substr(slash + 1)) + "'";
        }
    } else {
        object = findPath(path, error);
    }
    if (!object) return {};
    if (typeName.empty()) return {object, nullptr};
    return pickComponent(*object, typeName, error);
}

GameObject* ObjectBuilder::findPath(std::string_view path, std::string& error) const {
    GameObject* found = nullptr;
    if (scope_ == Scope::Template) {
        GameObject* root = roots_.empty() ? nullptr : roots_.front();
        // Paths in a template leave out the root's name, so an empty path or "." means the root.
        // ":Door" therefore picks a component on the root itself.
        if (root && (path.empty() || path == ".")) return root;
        Transform* t = root ? root->transform().find(path) : nullptr;
        found = t ? &t->gameObject() : nullptr;
    } else {
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        // Roots may share a name, so the search goes on past a root that lacks the rest of the
        // path. With two roots "Wall", "Wall/Door" finds the first one that has a "Door".
        for (GameObject* root : roots_) {
            if (root->name() != first) continue;
            if (slash == std::string_view::npos) {
                found = root;
            } else if (Transform* t = root->transform().find(path.substr(slash + 1))) {
                found = &t->gameObject();
            }
            if (found) break;
        }
    }
    if (!found) error = "reference '" + std::string(path) + "' names no object";
    return found;
}

ResolvedTarget ObjectBuilder::pickComponent(GameObject& object, std::string_view typeName,
                                            std::string& error) const {
    const TypeInfo* type = TypeRegistry::instance().find(typeName);
    if (!type) {
        error = "unknown component type '" + std::string(typeName) + "'";
        return {};
    }
    for (auto& c : object.components()) {
        // Derived types count too, so naming a base type yields the first component in list order
        // that is one.
        if (c->type().isA(*type)) return {&object, c.get()};
    }
    error = "'" + object.path() + "' has no " + std::string(typeName);
    return {};
}

}  // namespace ragbox
