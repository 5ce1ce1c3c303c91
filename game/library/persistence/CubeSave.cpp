/*
 * Restores an object's saved state in onStart and writes it in onDestroy, with `cubeID` joining
 * the two through the settings keys. The position key also serves as the sign that a record
 * exists: without it nothing else is read. Since identities follow start order, a cube finds its
 * own record in the next run only if the cubes start in the same order.
 */
#include "game/library/persistence/CubeSave.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody.h"
#include "platform/settings/SettingsArray.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

int CubeSave::currentCubeID = 0;

std::string CubeSave::key(const char* prefix, int id) {
    return prefix + std::to_string(id);
}

void CubeSave::onStart() {
    // Taken before the early return below, so a cube with nothing saved still uses up its number
    // and the cubes after it keep theirs.
    cubeID = currentCubeID++;
    SettingsStore& store = settings();
    if (!store.hasKey(key("CubePosition", cubeID))) return;
    transform().setPosition(SettingsArray::getVector3(store, key("CubePosition", cubeID)));
    transform().setRotation(SettingsArray::getQuaternion(store, key("CubeRotation", cubeID)));
    if (Rigidbody* body = gameObject().getComponent<Rigidbody>()) restoreMotion(*body);
}

void CubeSave::restoreMotion(Rigidbody& body) const {
    const SettingsStore& store = settings();
    // The present velocity is the fallback, so a record saved without a body leaves the motion as
    // it is.
    body.setVelocity(
        SettingsArray::getVector3(store, key("CubeRigidbodyVelocity", cubeID), body.velocity()));
    body.setAngularVelocity(SettingsArray::getVector3(
        store, key("CubeRigidbodyAngularVelocity", cubeID), body.angularVelocity()));
}

void CubeSave::onDestroy() {
    if (!started()) return;
    SettingsStore& store = settings();
    SettingsArray::setVector3(store, key("CubePosition", cubeID), transform().position());
    SettingsArray::setQuaternion(store, key("CubeRotation", cubeID), transform().rotation());
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!body) return;
    SettingsArray::setVector3(store, key("CubeRigidbodyVelocity", cubeID), body->velocity());
    SettingsArray::setVector3(store, key("CubeRigidbodyAngularVelocity", cubeID),
                              body->angularVelocity());
}

void CubeSave::describe(TypeBuilder<CubeSave>& t) {
    t.field("cubeID", &CubeSave::cubeID);
}

}  // namespace ragbox
