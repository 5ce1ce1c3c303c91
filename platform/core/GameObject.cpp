/*
 * Builds a scene object around its Transform, keeps a cached answer to whether it is active under
 * its parents, and delivers named operations to its components. Both the constructor and
 * addComponent go through attach, which takes ownership, fills the back pointers and then tells
 * the scene. A change made by setActive runs down the tree through refreshActiveInHierarchy,
 * parents first, because each child reads its parent's cached flag. Messages go through
 * deliverMessage, which reports how many components answered.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"

namespace ragbox {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    // transform_ is still null while this attach runs, so attach skips hierarchyChanged; the
    // Transform also lands at index 0 of components_.
    transform_ = static_cast<Transform*>(
        attach(std::make_unique<Transform>(), TypeRegistry::instance().of<Transform>()));
}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        scene_->engine().log().warning("'" + path() + "': layer " + std::to_string(layer) +
                                       " is outside 0..31 and was clamped");
        layer = std::clamp(layer, 0, kLayerCount - 1);
    }
    layer_ = layer;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    bool now = activeSelf_ && (!transform_->parent() || parent()->activeInHierarchy_);
    // An unchanged result ends the walk here: when a parent is switched off, a child whose own
    // flag was already off computes false again, and its subtree is left alone.
    if (now == activeInHierarchy_) return;
    // Stored before the calls below, so code they run already sees the new state.
    activeInHierarchy_ = now;
    transform_->hierarchyChanged();
    scene_->objectActivationChanged(*this, now);
    // Enable steps may add children; walk the children present now.
    for (Transform* child : std::vector<Transform*>(transform_->children())) {
        child->gameObject().refreshActiveInHierarchy();
    }
}

GameObject* GameObject::parent() const {
    Transform* p = transform_->parent();
    return p ? &p->gameObject() : nullptr;
}

std::string GameObject::path() const {
    std::string out = name_;
    for (const GameObject* p = parent(); p; p = p->parent()) out = p->name_ + "/" + out;
    return out;
}

void GameObject::collectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (Transform* child : transform_->children()) child->gameObject().collectSubtree(out);
}

Component* GameObject::addComponent(const TypeInfo& type) {
    if (type.abstract()) {
        scene_->engine().log().error("'" + path() + "': " + type.name() +
                                     " is abstract and cannot be added");
        return nullptr;
    }
    return attach(type.create(), type);
}

Component* GameObject::attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    component->owner_ = this;
    component->type_ = &type;
    // Taken before the move below empties the pointer.
    Component* added = component.get();
    components_.push_back(std::move(component));
    if (transform_) transform_->hierarchyChanged();
    scene_->componentAttached(*added);
    return added;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    const TypeInfo* type = TypeRegistry::instance().find(typeName);
    if (!type) return nullptr;
    for (auto& c : components_) {
        if (c->type().isA(*type)) return c.get();
    }
    return nullptr;
}

int GameObject::deliverMessage(std::string_view operation, const Arg& argument) {
    if (!activeInHierarchy_) return 0;
    int receivers = 0;
    size_t count = components_.size();
    // The count is fixed first, so a component added by a handler does not get this message; the
    // second test ends the loop if a handler shrinks the list.
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        Component& c = *components_[i];
        const OperationInfo* op = c.type().findOperation(operation);
        if (!op) continue;
        // Counted before the call, so a component whose operation fails is still a receiver.
        ++receivers;
        std::string error = op->call(c, argument);
        if (!error.empty()) scene_->engine().log().error("message to '" + path() + "': " + error);
    }
    return receivers;
}

int GameObject::sendMessage(std::string_view operation, const Arg& argument,
                            MessageOptions options) {
    int receivers = deliverMessage(operation, argument);
    if (receivers == 0 && options == MessageOptions::RequireReceiver) {
        scene_->engine().log().error("message " + std::string(operation) + " has no receiver on '" +
                                     path() + "'");
    }
    return receivers;
}

int GameObject::sendMessageUpwards(std::string_view operation, const Arg& argument,
                                   MessageOptions options) {
    int receivers = 0;
    // An inactive object adds 0 but the walk goes on, so an active parent can still receive.
    for (GameObject* o = this; o; o = o->parent())
        receivers += o->deliverMessage(operation, argument);
    if (receivers == 0 && options == MessageOptions::RequireReceiver) {
        scene_->engine().log().error("message " + std::string(operation) + " has no receiver on '" +
                                     path() + "' or its parents");
    }
    return receivers;
}

}  // namespace ragbox
