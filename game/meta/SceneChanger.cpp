#include "game/meta/SceneChanger.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void SceneChanger::onCreate() {
    GameObject* kept = dontDestroyOnLoad.get();
    if (!kept) return;
    if (GameObject* duplicate = otherActiveNamed(*kept)) destroy(*duplicate);
}

// The first active object of the same name other than `kept` itself: whichever of the two
// copies the scene lists first, the other one is found.
GameObject* SceneChanger::otherActiveNamed(const GameObject& kept) const {
    for (GameObject* object : scene().objectsInHierarchyOrder()) {
        if (object != &kept && object->activeInHierarchy() && object->name() == kept.name()) {
            return object;
        }
    }
    return nullptr;
}

void SceneChanger::LoadScene() {
    engine().requestSceneLoad(sceneName);
    if (GameObject* kept = dontDestroyOnLoad.get()) scene().keepAcrossLoads(*kept);
}

void SceneChanger::describe(TypeBuilder<SceneChanger>& t) {
    t.field("sceneName", &SceneChanger::sceneName)
        .field("dontDestroyOnLoad", &SceneChanger::dontDestroyOnLoad)
        .op("LoadScene", &SceneChanger::LoadScene);
}

}  // namespace ragbox
