/*
 * Keeps lists of the enabled cameras, renderers, lights and environments, which components join
 * and leave through their enable and disable hooks, and answers queries such as the main camera or
 * the sun from them. The visibility step tests each renderer's cached world box against the camera
 * frustums, stores the result in the renderer, and only then calls the components whose renderer
 * changed state. Renderers and their cached boxes share slot numbers, so both must change
 * together.
 */
#include "platform/render/RenderModule.h"

#include <algorithm>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderEnvironment.h"
#include "platform/render/RenderTypes.h"

namespace ragbox {
namespace {

template <class T>
void addOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// Erasing keeps the order of the rest, which matters because environment() and mainCamera() pick
// the first match. An item that is not listed is ignored.
template <class T>
void removeFrom(std::vector<T*>& list, T& item) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

RenderModule& RenderModule::install(Engine& engine) {
    registerRenderTypes();
    if (RenderModule* existing = engine.module<RenderModule>()) return *existing;
    return engine.addModule(std::make_unique<RenderModule>(engine));
}

void RenderModule::addCamera(Camera& camera) {
    addOnce(cameras_, camera);
}

void RenderModule::removeCamera(Camera& camera) {
    removeFrom(cameras_, camera);
}

void RenderModule::addRenderer(Renderer& renderer) {
    // A slot of 0 or more means already registered, so a second call cannot list the renderer
    // twice.
    if (renderer.moduleSlot_ >= 0) return;
    renderer.moduleSlot_ = int(renderers_.size());
    renderers_.push_back(&renderer);
    worldBounds_.added(renderers_.size() - 1, renderer);
}

void RenderModule::removeRenderer(Renderer& renderer) {
    int slot = renderer.moduleSlot_;
    if (slot < 0) return;
    // Swap-remove keeps removal O(1) for the thousands of decals a long game leaves.
    renderers_[size_t(slot)] = renderers_.back();
    // With four renderers, removing slot 1 moves the one from slot 3 there, and it must learn its
    // new index. If the removed renderer is itself the last, this writes its own slot, so the
    // reset to -1 has to come later.
    renderers_[size_t(slot)]->moduleSlot_ = slot;
    renderers_.pop_back();
    worldBounds_.removed(size_t(slot));
    renderer.moduleSlot_ = -1;
    // Clearing the flag now means that a renderer enabled again before the next visibility step
    // counts as newly seen: its object hears invisible first, then visible.
    if (renderer.visible_) {
        renderer.visible_ = false;
        leftWhileVisible_.emplace_back(&renderer);
    }
}

void RenderModule::addLight(Light& light) {
    addOnce(lights_, light);
}

void RenderModule::removeLight(Light& light) {
    removeFrom(lights_, light);
}

void RenderModule::addEnvironment(RenderEnvironment& environment) {
    addOnce(environments_, environment);
}

void RenderModule::removeEnvironment(RenderEnvironment& environment) {
    removeFrom(environments_, environment);
}

Camera* RenderModule::mainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->gameObject().compareTag("MainCamera")) return camera;
    }
    return nullptr;
}

Camera* RenderModule::currentCamera() const {
    return current_.get();
}

void RenderModule::setCurrentCamera(Camera* camera) {
    current_ = camera;
}

std::vector<Camera*> RenderModule::camerasInDrawingOrder() const {
    std::vector<Camera*> out = cameras_;
    // Sorts a copy, so cameras_ stays in enabling order. Cameras of equal depth keep that order
    // too: depths 1, 0, 0 draw as second, third, first.
    std::stable_sort(out.begin(), out.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

RenderEnvironment* RenderModule::environment() const {
    return environments_.empty() ? nullptr : environments_.front();
}

Light* RenderModule::sun() const {
    Light* best = nullptr;
    for (Light* light : lights_) {
        if (light->type != LightType::Directional) continue;
        // The strict comparison lets the light enabled earlier win when intensities are equal.
        if (!best || light->intensity > best->intensity) best = light;
    }
    return best;
}

void RenderModule::animate(float deltaSeconds) {
    for (Renderer* renderer : renderers_) {
        if (renderer->kind() != RendererKind::Particles) continue;
        // The kind check above is what makes this unchecked cast valid.
        auto* system = static_cast<ParticleSystem*>(renderer);
        if (system->isAlive()) system->simulate(deltaSeconds);
    }
}

void RenderModule::updateVisibility() {
    // The list is emptied before the calls go out, so a renderer that a callback disables lands in
    // the fresh list and waits for the next step. Renderers destroyed meanwhile come back null and
    // are skipped.
    for (Ref<Renderer>& left : std::exchange(leftWhileVisible_, {})) {
        if (Renderer* renderer = left.get()) dispatchVisibility(*renderer, false);
    }
    std::vector<std::pair<Frustum, LayerMask>> views;
    for (Camera* camera : cameras_) views.emplace_back(camera->frustum(), camera->cullingMask);
    // When every view sees every layer, a renderer's layer cannot matter, and not reading it
    // spares a visit to every renderer's object.
    bool everyLayer = std::all_of(views.begin(), views.end(),
                                  [](const auto& view) { return view.second.value == -1; });
    // Callbacks may enable or disable renderers; walk a copy so the list can change.
    std::vector<Ref<Renderer>> changed;
    for (size_t slot = 0; slot < renderers_.size(); ++slot) {
        Renderer* renderer = renderers_[slot];
        // With no cameras nothing is seen, and the early test also spares fetching each box.
        bool seen = !views.empty() && seenBy(views, everyLayer, slot);
        if (seen != renderer->visible_) {
            renderer->visible_ = seen;
            changed.emplace_back(renderer);
        }
    }
    for (Ref<Renderer>& ref : changed) {
        if (Renderer* renderer = ref.get()) dispatchVisibility(*renderer, renderer->visible_);
    }
}

bool RenderModule::seenBy(const std::vector<std::pair<Frustum, LayerMask>>& views, bool everyLayer,
                          size_t slot) {
    Renderer& renderer = *renderers_[slot];
    const Bounds& box = worldBounds_.bounds(slot, renderer);
    int layer = everyLayer ? 0 : renderer.gameObject().layer();
    return std::any_of(views.begin(), views.end(), [&](const auto& view) {
        return view.second.contains(layer) && view.first.intersects(box);
    });
}

void RenderModule::dispatchVisibility(Renderer& renderer, bool visible) {
    // Callbacks may add, remove or destroy components, so the walk uses its own list of references
    // and checks each again just before its call.
    std::vector<Ref<Component>> receivers;
    for (auto& component : renderer.gameObject().components())
        receivers.emplace_back(component.get());
    for (Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // Catching per component lets the remaining ones still get their call after one throws.
        try {
            visible ? c->onBecameVisible() : c->onBecameInvisible();
        } catch (const std::exception& e) {
            engine_.log().error(c->name() + ": " +
                                (visible ? "onBecameVisible" : "onBecameInvisible") +
                                " failed: " + e.what());
        }
    }
}

void RenderModule::endFrame() {
    current_ = nullptr;
}

}  // namespace ragbox
