// Scene: the lifecycle half (creation, enable, start, ticks, disable, destroy).
#include <algorithm>
#include <exception>

#include "platform/core/DelayedCalls.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/TickList.inl"
#include "platform/core/TypeInfo.h"

namespace ragbox {
namespace {

// Starts that spawn objects whose starts spawn more would loop forever; what is left after
// this many rounds starts in the next frame.
constexpr int kMaxStartRounds = 64;

}  // namespace

Scene::Batch::Batch(Scene& scene) : scene_(scene) {
    ++scene_.batchDepth_;
}

// Only the outermost batch acts: closing a nested one merely lowers the depth, so its components
// stay queued until the count reaches 0.
Scene::Batch::~Batch() {
    if (--scene_.batchDepth_ > 0) return;
    if (abandoned_) {
        scene_.batched_.clear();
        return;
    }
    scene_.finishBatch();
}

// batchObjects_ is shared by nested batches, so this also erases what the enclosing ones created.
void Scene::Batch::abandon() {
    abandoned_ = true;
    // Newest first, so children go before the parents they were created under.
    auto ids = std::move(scene_.batchObjects_);
    scene_.batchObjects_.clear();
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (auto* object = static_cast<GameObject*>(ObjectTable::instance().lookup(*it))) {
            scene_.eraseObject(*object);
        }
    }
}

void Scene::finishBatch() {
    batchObjects_.clear();
    // The list is moved out before any step runs, because a step may open a batch of its own and
    // fill batched_ again.
    auto pending = std::move(batched_);
    batched_.clear();
    for (Ref<Component>& ref : pending) {
        Component* c = ref.get();
        // Components of an inactive object are left uncreated; activating the object later brings
        // them up through objectActivationChanged.
        if (c && c->gameObject().activeInHierarchy()) bringUp(*c);
    }
}

void Scene::componentAttached(Component& component) {
    if (!live_) return;
    if (batchDepth_ > 0) {
        batched_.push_back(component);
        return;
    }
    if (component.gameObject().activeInHierarchy()) bringUp(component);
}

void Scene::objectActivationChanged(GameObject& object, bool active) {
    if (!live_) return;
    size_t count = object.components_.size();
    // Steps may add or remove components. The count taken first leaves added ones to
    // componentAttached, and the second bound covers a list that has shrunk.
    for (size_t i = 0; i < count && i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!active) {
            disableComponent(c, true);
        } else if (c.created_ || batchDepth_ == 0) {
            bringUp(c);
        }
    }
}

void Scene::componentEnabledChanged(Component& component) {
    if (!live_ || !component.created_ || !component.gameObject().activeInHierarchy()) return;
    if (component.enabled_) {
        if (!component.enableCalled_) enableComponent(component);
    } else {
        // Unlike deactivating the object, switching off a component leaves its routines running.
        disableComponent(component, false);
    }
}

void Scene::bringUp(Component& c) {
    if (!c.created_) {
        // Set before the call so that a nested bringUp cannot run onCreate twice. A failure is
        // logged and enabling can still follow.
        c.created_ = true;
        try {
            c.onCreate();
        } catch (const std::exception& e) {
            reportTickFailure(c, e.what());
        }
    }
    // Tested after onCreate, which may itself have disabled, enabled or destroyed the component or
    // deactivated its object.
    if (c.enabled_ && !c.enableCalled_ && !c.destroyRequested_ &&
        c.gameObject().activeInHierarchy()) {
        enableComponent(c);
    }
}

// Registers the component for its ticks and its start before calling onEnable, so if onEnable
// turns the component off again, disableComponent finds the tick entries to remove. If onEnable
// throws, the component stays enabled.
void Scene::enableComponent(Component& c) {
    c.enableCalled_ = true;
    for (int k = 0; k < kTickKindCount; ++k) {
        if (c.type().ticks(static_cast<TickKind>(k))) ticks_[k].add(c);
    }
    // startQueued_ prevents a second entry when the component is disabled and enabled again before
    // its start.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.push_back(c);
    }
    try {
        c.onEnable();
    } catch (const std::exception& e) {
        reportTickFailure(c, e.what());
    }
}

void Scene::disableComponent(Component& c, bool stopRoutines) {
    // Comes before the early return, so routines stop even for a component that is not enabled.
    if (stopRoutines) engine_.routines().stopAll(c);
    if (!c.enableCalled_) return;
    // Cleared first, so a repeated call returns early and onDisable runs once per enable.
    c.enableCalled_ = false;
    for (auto& list : ticks_) list.remove(c);
    try {
        c.onDisable();
    } catch (const std::exception& e) {
        reportTickFailure(c, e.what());
    }
}

void Scene::runPendingStarts() {
    for (int round = 0; round < kMaxStartRounds && !pendingStarts_.empty(); ++round) {
        // Starts queued by these starts go into the emptied list for the next round: if A's start
        // spawns B, A runs in round 0 and B in round 1.
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (Ref<Component>& ref : batch) {
            Component* c = ref.get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->enableCalled_) continue;  // queued again when re-enabled
            // Set before the call, so a start that throws is not tried again.
            c->started_ = true;
            try {
                c->onStart();
            } catch (const std::exception& e) {
                reportTickFailure(*c, e.what());
            }
        }
    }
}

void Scene::runTicks(TickKind kind) {
    ticks_[static_cast<int>(kind)].run(
        [this](Component& c, const char* what) { reportTickFailure(c, what); });
}

void Scene::reportTickFailure(Component& c, const char* what) {
    engine_.log().error(c.type().name() + " on '" + c.gameObject().path() + "': " + what);
}

void Scene::processDestroys() {
    double now = engine_.time().timeAsDouble();
    for (const TimedDestroy& t : timedDestroys_) {
        if (t.due <= now) destroyQueue_.push_back(t.target);
    }
    std::erase_if(timedDestroys_, [now](const TimedDestroy& t) { return t.due <= now; });
    // Destroy steps may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectId id : queue) {
            // An id may be stale, say that of a child queued behind its destroyed parent. The
            // lookup then gives null, both casts give null and nothing happens.
            Object* target = ObjectTable::instance().lookup(id);
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                destroyNow(*object);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                destroyComponentNow(*component);
            }
        }
    }
    compactObjects();
}

void Scene::compactObjects() {
    if (erasedSinceCompact_ == 0) return;
    erasedSinceCompact_ = 0;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
    objectIndex_.clear();
    // With slots A, empty, C, the index of C falls from 2 to 1.
    for (size_t i = 0; i < objects_.size(); ++i) objectIndex_[objects_[i].get()] = i;
}

// Works in passes over the whole subtree: disable everything, call onDestroy, then free. Each
// onDestroy thus runs before any object of the subtree is freed, and freeing in reverse takes
// children before parents.
void Scene::destroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    object.collectSubtree(subtree);
    if (live_) {
        for (GameObject* o : subtree) {
            for (auto& c : o->components_) disableComponent(*c, true);
        }
        for (GameObject* o : subtree) {
            for (auto& c : o->components_) {
                if (!c->created_) continue;
                try {
                    c->onDestroy();
                } catch (const std::exception& e) {
                    reportTickFailure(*c, e.what());
                }
            }
        }
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) eraseObject(**it);
}

void Scene::destroyComponentNow(Component& component) {
    GameObject& object = component.gameObject();
    if (live_) {
        disableComponent(component, true);
        if (component.created_) {
            try {
                component.onDestroy();
            } catch (const std::exception& e) {
                reportTickFailure(component, e.what());
            }
        }
    }
    releaseComponent(component);
    auto& list = object.components_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
    object.transform().hierarchyChanged();
}

// Also needed after disableComponent, since onDisable or onDestroy may have started routines or
// delayed calls that would otherwise outlast the component.
void Scene::releaseComponent(Component& component) {
    engine_.routines().stopAll(component);
    engine_.delayedCalls().cancelAll(component);
    for (auto& list : ticks_) list.remove(component);
}

void Scene::eraseObject(GameObject& object) {
    for (auto& c : object.components_) releaseComponent(*c);
    object.transform().detachFromParent();
    removeRoot(object);
    // Children still attached were erased first; anything left is orphaned to the root list
    // rather than pointing at a freed parent.
    for (Transform* child : std::vector<Transform*>(object.transform().children())) {
        child->parent_ = nullptr;
        child->markWorldStale();
        roots_.push_back(&child->gameObject());
    }
    object.transform().children_.clear();
    templateNames_.erase(object.id());
    auto it = objectIndex_.find(&object);
    if (it != objectIndex_.end()) {
        size_t index = it->second;
        objectIndex_.erase(it);
        ++erasedSinceCompact_;
        // The slot is emptied, not removed, so the other indexes in objectIndex_ stay right until
        // compactObjects rebuilds them. The object must not be used after this.
        objects_[index].reset();
    }
}

void Scene::unloadAllButKept() {
    // Iterates over a copy because destroyNow takes entries out of roots_.
    for (GameObject* root : std::vector<GameObject*>(roots_)) {
        if (!root->keptAcrossLoads()) destroyNow(*root);
    }
    processDestroys();
}

void Scene::clear() {
    for (GameObject* root : std::vector<GameObject*>(roots_)) destroyNow(*root);
    destroyQueue_.clear();
    timedDestroys_.clear();
    // Frees what the loop did not reach, such as objects created by a destroy step, without
    // passing them through destroyNow.
    objects_.clear();
    objectIndex_.clear();
    roots_.clear();
}

}  // namespace ragbox
