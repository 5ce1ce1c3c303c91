/*
 * Puts a copy of an object on the surface a camera looks at, and enters spawns and deletes in the
 * undo history when there is an active one. Each step is recorded after its change is made, since
 * the history takes steps as already done.
 */
#include "game/sandbox/SpawnPlacement.h"

#include <memory>

#include "game/sandbox/PresenceStep.h"
#include "game/sandbox/UndoHistory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace ragbox {

GameObject* SpawnPlacement::place(Engine& engine, const GameObject& original,
                                  const Camera& camera) {
    const Transform& view = camera.transform();
    RaycastHit hit;
    if (!Physics::raycast(engine, view.position(), view.forward(), hit, kReach)) return nullptr;
    // On level ground the normal points up, so the copy's forward axis points straight up too.
    GameObject& spawned = engine.scene().instantiate(original, hit.point,
                                                     rotation::lookRotation(hit.normal, axis::up));
    recordSpawn(engine, spawned, "Spawn " + spawned.name());
    return &spawned;
}

void SpawnPlacement::recordSpawn(Engine& engine, GameObject& spawned, const std::string& what) {
    UndoHistory* history = UndoHistory::of(engine);
    if (!history) return;
    history->record(
        std::make_unique<PresenceStep>(*history, PresenceStep::Kind::Spawn, what,
                                       std::vector<Ref<GameObject>>{Ref<GameObject>(spawned)}));
}

void SpawnPlacement::deleteUndoably(Engine& engine, GameObject& object, const std::string& what) {
    UndoHistory* history = UndoHistory::of(engine);
    // With no history nothing could bring the object back, so it is destroyed at once.
    if (!history) {
        engine.scene().destroy(object);
        return;
    }
    // Stashing keeps the object alive but inactive, so that the step's Ref still finds it on undo.
    history->stash(object);
    history->record(
        std::make_unique<PresenceStep>(*history, PresenceStep::Kind::Delete, what,
                                       std::vector<Ref<GameObject>>{Ref<GameObject>(object)}));
}

}  // namespace ragbox
