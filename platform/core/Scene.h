#pragma once
// The scene owns its objects and runs their lifecycle: creation and enable steps when
// objects become active, start before the first tick, ticks from the tick lists, and
// destroys deferred to the end of the frame. A scene that is not live (the template store)
// holds objects without running any of it.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/TickList.h"
#include "platform/math/Types.h"

namespace ragbox {

class Engine;
class RefRemap;

class Scene {
public:
    Scene(Engine& engine, bool live, std::string name = "");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// Whether lifecycle steps run (false for the template store).
    bool live() const { return live_; }

    /// A new empty object (with its Transform) at the origin, under `parent` or as a root.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    /// Most objects a live scene holds at once by default: more than any scene file may
    /// create (SceneLoader::kMaxObjects), so only runaway spawning meets it.
    static constexpr size_t kDefaultObjectBudget = 250000;

    /// Copies `original` (from any scene, e.g. a template) with its subtree, fields and
    /// components; references inside the copy point into the copy. In a live scene, throws
    /// SpawnRefused (and copies nothing) when the copy would exceed the object budget.
    GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& instantiate(const GameObject& original, const Vector3& position,
                            const Quaternion& rotation, Transform* parent = nullptr);

    /// Destroys at the end of the frame, or after `delay` seconds of game time.
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component, float delay = 0);
    /// Keeps a root object (or the root of `object`) across scene loads.
    void keepAcrossLoads(GameObject& object);

    /// The first active object named `nameOrPath` ("Root/Child" for a path), or null.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    /// Object by path from the roots, active or not.
    GameObject* findByPath(std::string_view path) const;
    template <class T>
    T* findObjectOfType() const;
    template <class T>
    std::vector<T*> findObjectsOfType() const;

    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }
    /// The most objects copies may bring a live scene to (tests lower it).
    size_t objectBudget() const { return objectBudget_; }
    void setObjectBudget(size_t budget) { objectBudget_ = budget; }
    /// Every object, roots first and each followed by its subtree in child order.
    std::vector<GameObject*> objectsInHierarchyOrder() const;

    /// Names a root of the template store after its template, for reference texts.
    void setTemplateName(const GameObject& root, std::string name);
    /// "template:NAME" for a template root (in the template store), else empty.
    std::string templateNameOf(const GameObject& root) const;

    /// While a batch is open, new components wait; closing the last batch runs their
    /// creation and enable steps in order (loading and copying use this).
    class Batch {
    public:
        explicit Batch(Scene& scene);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        /// Discards the batch: its objects are destroyed without any lifecycle step.
        void abandon();

    private:
        Scene& scene_;
        bool abandoned_ = false;
    };

    // Frame steps, called by the engine.
    void runPendingStarts();
    void runTicks(TickKind kind);
    void processDestroys();
    /// Destroys every object not kept across loads (scene change).
    void unloadAllButKept();
    /// Destroys every object now, running disable and destroy steps.
    void clear();

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    void addRoot(GameObject& object);
    void removeRoot(GameObject& object);
    int rootIndex(const GameObject& object) const;
    void setRootIndex(GameObject& object, int index);

    void componentAttached(Component& component);
    void objectActivationChanged(GameObject& object, bool active);
    void componentEnabledChanged(Component& component);
    void bringUp(Component& component);
    void enableComponent(Component& component);
    void disableComponent(Component& component, bool stopRoutines);
    void finishBatch();
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void releaseComponent(Component& component);
    void eraseObject(GameObject& object);
    void compactObjects();
    void reportTickFailure(Component& component, const char* what);
    GameObject& copyTree(const GameObject& original, Transform* parent, RefRemap& remap);
    void copyFields(const GameObject& original, GameObject& copy, const RefRemap& remap);
    void checkBudget(const GameObject& original) const;

    struct TimedDestroy {
        ObjectId target;
        double due;
    };

    Engine& engine_;
    bool live_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<const GameObject*, size_t> objectIndex_;
    std::vector<GameObject*> roots_;
    TickList ticks_[kTickKindCount] = {TickList(TickKind::Frame), TickList(TickKind::LateFrame),
                                       TickList(TickKind::PhysicsTick), TickList(TickKind::Gui)};
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> batched_;
    std::vector<ObjectId> batchObjects_;
    int batchDepth_ = 0;
    std::vector<ObjectId> destroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::unordered_map<ObjectId, std::string> templateNames_;
    size_t erasedSinceCompact_ = 0;
    size_t objectBudget_ = kDefaultObjectBudget;
};

template <class T>
T* Scene::findObjectOfType() const {
    for (auto& object : objects_) {
        if (!object || !object->activeInHierarchy()) continue;
        if (T* found = object->getComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType() const {
    std::vector<T*> out;
    for (auto& object : objects_) {
        if (!object || !object->activeInHierarchy()) continue;
        for (T* c : object->getComponents<T>()) out.push_back(c);
    }
    return out;
}

}  // namespace ragbox
