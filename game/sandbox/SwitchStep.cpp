/*
 * Holds a switching function together with Refs to what was made for the step, and destroys those
 * objects if the step is dropped while undone.
 */
#include "game/sandbox/SwitchStep.h"

#include <utility>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace ragbox {

SwitchStep::SwitchStep(std::string what, std::function<void(bool)> apply,
                       std::vector<Ref<Component>> made, std::vector<Ref<GameObject>> madeObjects)
    : what_(std::move(what)),
      apply_(std::move(apply)),
      made_(std::move(made)),
      madeObjects_(std::move(madeObjects)) {}

void SwitchStep::forget(bool applied) {
    // After an applied step the scene still uses what was made, so it stays.
    if (applied) return;
    for (const Ref<Component>& ref : made_) {
        // The Ref may be empty by now if something else destroyed the component.
        if (Component* component = ref.get()) component->gameObject().scene().destroy(*component);
    }
    for (const Ref<GameObject>& ref : madeObjects_) {
        if (GameObject* object = ref.get()) object->scene().destroy(*object);
    }
}

}  // namespace ragbox
