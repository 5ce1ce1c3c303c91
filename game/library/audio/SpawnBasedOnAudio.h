#pragma once
// Spawns on a loud frequency band: every frame tick reads the listener's spectrum (channel 0,
// `samples.size()` bands under `fftWindow`) and, while band `frequency` exceeds
// `spawnThreshold`, places one copy of `objectTemplate` at the own position and rotation.
// A band index outside the spectrum logs an error once and spawns nothing.
#include <vector>

#include "platform/audio/FFTWindow.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class SpawnBasedOnAudio : public Behaviour {
public:
    /// What to spawn.
    Ref<GameObject> objectTemplate;
    /// Band magnitude above which a copy appears.
    float spawnThreshold = 0.5f;
    /// Index of the watched band.
    int frequency = 0;
    /// Spectrum window.
    FFTWindow fftWindow = FFTWindow::Rectangular;
    /// Spectrum buffer; its length (a power of two) is the number of bands.
    std::vector<float> samples = std::vector<float>(1024, 0.0f);

    void onFrame() override;
    static void describe(TypeBuilder<SpawnBasedOnAudio>& t);

private:
    bool warned_ = false;
};

}  // namespace ragbox
