#pragma once
// Loads a scene by name and carries one object across loads. At creation it removes a copy of
// that object left by an earlier scene, so coming back to a scene never doubles it.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class SceneChanger : public Behaviour {
public:
    /// Scene to load.
    std::string sceneName;
    /// Object that survives the load (may be empty).
    Ref<GameObject> dontDestroyOnLoad;

    void onCreate() override;
    /// Requests the load at the end of the frame and marks the object to survive it.
    void LoadScene();
    static void describe(TypeBuilder<SceneChanger>& t);

private:
    GameObject* otherActiveNamed(const GameObject& kept) const;
};

}  // namespace ragbox
