#pragma once
// One entry of the inspector panel's list of spawnable templates: Choose makes `spawnObject`
// the inspector's selectedSpawnObject, and `chosenMark` is shown exactly while it is the
// chosen one, however it came to be chosen.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Inspector;

class SpawnChoice : public Behaviour {
public:
    /// The inspector whose spawn this entry chooses for. Scene-set.
    Ref<Inspector> inspector;
    /// The template this entry stands for. Scene-set.
    Ref<GameObject> spawnObject;
    /// Shown while this entry is chosen (a frame around its button, say); optional.
    Ref<GameObject> chosenMark;

    /// Makes this entry's template the one the inspector spawns.
    void Choose();

    void onEnable() override;
    void onLateFrame() override;
    static void describe(TypeBuilder<SpawnChoice>& t);

private:
    void showMark();
};

}  // namespace ragbox
