#pragma once
// A scene object: a name, tag, layer, active flag and an ordered list of components whose
// first is always its Transform. Owned by its Scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Arg.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace ragbox {

class TypeInfo;

/// Whether a named message with no receiver is a logged error.
enum class MessageOptions { RequireReceiver, DontRequireReceiver };

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    /// Layers are 0..31; other values are clamped with a logged warning.
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activation runs enable steps of the subtree's components, deactivation their disable
    /// steps and stops their routines.
    void setActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    GameObject* parent() const;
    /// Path of names from the root, "Root/Child/Grandchild".
    std::string path() const;

    template <class T>
    T* addComponent();
    /// Adds a component of a registered type; null (with a logged error) if it is abstract.
    Component* addComponent(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// First component that is a `T`, or null.
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    /// First `T` on this object or its descendants, depth first; inactive objects are
    /// skipped unless `includeInactive`.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    /// First `T` on this object or its ancestors.
    template <class T>
    T* getComponentInParent() const;
    /// First component whose registered type is `typeName` or derives from it.
    Component* getComponent(std::string_view typeName) const;

    /// Calls the operation `operation` on every component of this object that registered it.
    /// Returns the number of receivers.
    int sendMessage(std::string_view operation, const Arg& argument = {},
                    MessageOptions options = MessageOptions::RequireReceiver);
    /// As sendMessage, on this object and then each ancestor.
    int sendMessageUpwards(std::string_view operation, const Arg& argument = {},
                           MessageOptions options = MessageOptions::RequireReceiver);

    /// This object and its descendants, parents before children, children in order.
    void collectSubtree(std::vector<GameObject*>& out);

    /// Kept across scene loads (roots only; a child's root is kept instead).
    bool keptAcrossLoads() const { return keptAcrossLoads_; }

private:
    friend class Scene;
    friend class Transform;
    friend class Lifecycle;
    Component* attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void refreshActiveInHierarchy();
    int deliverMessage(std::string_view operation, const Arg& argument);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keptAcrossLoads_ = false;
    bool destroyRequested_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ragbox

#include "platform/core/GameObject.inl"
