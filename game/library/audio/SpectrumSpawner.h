#pragma once
// The rule both audio spawners share: while the watched band of a spectrum is above the
// threshold, one copy of the template per frame appears at the spawner's pose.
#include <vector>

#include "platform/core/Ref.h"

namespace ragbox {

class Behaviour;
class GameObject;

class SpectrumSpawner {
public:
    /// Spawns `objectTemplate` at `owner`'s pose when band `frequency` of `bands` exceeds
    /// `threshold`. A band outside the spectrum logs an error once (`warned` remembers).
    static void spawnIfLoud(Behaviour& owner, const std::vector<float>& bands, int frequency,
                            float threshold, const Ref<GameObject>& objectTemplate, bool& warned);
};

}  // namespace ragbox
