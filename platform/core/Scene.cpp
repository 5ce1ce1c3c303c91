/*
 * Creates, copies and looks up the scene's objects, and queues their destruction. objects_ owns
 * them, while roots_ holds plain pointers to those without a parent and objectIndex_ maps each to
 * its slot. Copying runs in two passes, first the tree and then the fields, sharing one RefRemap
 * inside an open Batch so that lifecycle steps wait for finished data. destroy only records
 * requests; processDestroys carries them out later.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/DelayedCalls.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RefRemap.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SpawnRefused.h"
#include "platform/core/TickList.inl"
#include "platform/core/TypeInfo.h"

namespace ragbox {
Scene::Scene(Engine& engine, bool live, std::string name)
    : engine_(engine), live_(live), name_(std::move(name)) {}

// Clearing in the body lets disable and destroy steps run while the scene's members still exist.
Scene::~Scene() {
    clear();
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    // The size before the push is the new object's slot, which eraseObject later uses to empty it
    // without a search.
    objectIndex_[&object] = objects_.size();
    objects_.push_back(std::move(owned));
    if (batchDepth_ > 0) batchObjects_.push_back(object.id());
    if (parent) {
        object.transform().attachTo(parent, parent->childCount());
    } else {
        roots_.push_back(&object);
    }
    object.refreshActiveInHierarchy();
    return object;
}

namespace {

size_t treeSize(const GameObject& object) {
    size_t size = 1;
    for (Transform* child : object.transform().children()) size += treeSize(child->gameObject());
    return size;
}

}  // namespace

void Scene::checkBudget(const GameObject& original) const {
    if (!live_) return;
    const size_t adding = treeSize(original);
    // A copy may fill the budget exactly: with a budget of 10 and 8 slots in use, a tree of 2
    // passes and one of 3 throws. Slots emptied by eraseObject still count until compactObjects
    // drops them.
    if (objects_.size() + adding <= objectBudget_) return;
    throw SpawnRefused("copy of '" + original.name() + "' refused: the scene holds " +
                       std::to_string(objects_.size()) + " objects and may hold at most " +
                       std::to_string(objectBudget_));
}

// The budget check comes before anything is created, so a refusal leaves the scene unchanged. The
// batch closes on return, after the fields are copied; if it is the outermost one, creation and
// enable steps run then.
GameObject& Scene::instantiate(const GameObject& original, Transform* parent) {
    checkBudget(original);
    Batch batch(*this);
    RefRemap remap;
    GameObject& copy = copyTree(original, parent, remap);
    copyFields(original, copy, remap);
    return copy;
}

GameObject& Scene::instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent) {
    // With no other batch open, this one raises the depth to 1 and the inner call takes it to 2
    // and back to 1, so no creation step runs until the position is set.
    Batch batch(*this);
    GameObject& copy = instantiate(original, parent);
    copy.transform().setPositionAndRotation(position, rotation);
    return copy;
}

// Builds the copy's shape and leaves field values to copyFields: a field may refer to an object
// further on in the tree, so remap has to hold every pair first.
GameObject& Scene::copyTree(const GameObject& original, Transform* parent, RefRemap& remap) {
    GameObject& copy = createObject(original.name(), parent);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    Transform& from = original.transform();
    Transform& to = copy.transform();
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    to.markWorldStale();
    remap.add(original, copy);
    remap.add(from, to);
    // Index 0 is the Transform, which the new object already has. Attaching in source order keeps
    // component indexes equal, as copyFields relies on.
    for (size_t i = 1; i < original.components().size(); ++i) {
        const Component& source = *original.components()[i];
        Component* made = copy.attach(source.type().create(), source.type());
        made->enabled_ = source.enabled_;
        remap.add(source, *made);
    }
    for (Transform* child : from.children()) copyTree(child->gameObject(), &to, remap);
    copy.activeSelf_ = original.activeSelf_;
    copy.refreshActiveInHierarchy();
    return copy;
}

void Scene::copyFields(const GameObject& original, GameObject& copy, const RefRemap& remap) {
    for (size_t i = 1; i < original.components().size(); ++i) {
        const Component& from = *original.components()[i];
        Component& to = *copy.components()[i];
        for (const FieldInfo* field : from.type().allFields()) field->copy(from, to, remap);
    }
    auto& sourceChildren = original.transform().children();
    auto& copyChildren = copy.transform().children();
    for (size_t i = 0; i < sourceChildren.size(); ++i) {
        copyFields(sourceChildren[i]->gameObject(), copyChildren[i]->gameObject(), remap);
    }
}

void Scene::destroy(GameObject& object, float delay) {
    if (delay > 0) {
        // A delayed request sets no flag, so a later immediate destroy still takes effect. An id
        // is kept because the target may be gone when the time comes.
        timedDestroys_.push_back({object.id(), engine_.time().timeAsDouble() + delay});
        return;
    }
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    // Marked components are no longer enabled by bringUp while the object waits in the queue.
    for (auto& c : object.components_) c->destroyRequested_ = true;
    destroyQueue_.push_back(object.id());
}

void Scene::destroy(Component& component, float delay) {
    if (&component == &component.gameObject().transform()) {
        engine_.log().error("'" + component.gameObject().path() +
                            "': a Transform cannot be destroyed; destroy its object instead");
        return;
    }
    if (delay > 0) {
        timedDestroys_.push_back({component.id(), engine_.time().timeAsDouble() + delay});
        return;
    }
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    destroyQueue_.push_back(component.id());
}

void Scene::keepAcrossLoads(GameObject& object) {
    // The flag goes on the root because unloadAllButKept tests roots alone.
    object.transform().root()->gameObject().keptAcrossLoads_ = true;
}

GameObject* Scene::findByPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        // For "A/B/C" the root A is searched for "B/C"; if that fails, the loop goes on to the
        // next root named A.
        if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        GameObject* found = findByPath(nameOrPath);
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    // Slots emptied by eraseObject stay null until compactObjects runs, hence the null test.
    for (auto& object : objects_) {
        if (object && object->activeInHierarchy() && object->name() == nameOrPath)
            return object.get();
    }
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (auto& object : objects_) {
        if (object && object->activeInHierarchy() && object->tag() == tag) return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& object : objects_) {
        if (object && object->activeInHierarchy() && object->tag() == tag)
            out.push_back(object.get());
    }
    return out;
}

std::vector<GameObject*> Scene::objectsInHierarchyOrder() const {
    std::vector<GameObject*> out;
    for (GameObject* root : roots_) root->collectSubtree(out);
    return out;
}

void Scene::setTemplateName(const GameObject& root, std::string name) {
    templateNames_[root.id()] = std::move(name);
}

std::string Scene::templateNameOf(const GameObject& root) const {
    auto it = templateNames_.find(root.id());
    return it == templateNames_.end() ? std::string() : it->second;
}

void Scene::addRoot(GameObject& object) {
    roots_.push_back(&object);
}

void Scene::removeRoot(GameObject& object) {
    // An abandoned load takes its newest root first; finding it at once keeps undoing a load
    // of many roots linear.
    if (!roots_.empty() && roots_.back() == &object) {
        roots_.pop_back();
        return;
    }
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    if (it != roots_.end()) roots_.erase(it);
}

int Scene::rootIndex(const GameObject& object) const {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    return static_cast<int>(it - roots_.begin());
}

void Scene::setRootIndex(GameObject& object, int index) {
    removeRoot(object);
    // The object is already out of the list here. Moving A in A, B, C to index 5 leaves B, C,
    // clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, &object);
}

}  // namespace ragbox
