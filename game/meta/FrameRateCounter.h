#pragma once
// The frame rate counter the settings screen switches on: its text shows frames per second,
// averaged over half a second of real time, while the setting is on, and nothing otherwise.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Text;

class FrameRateCounter : public Behaviour {
public:
    /// Where the count shows. Scene-set, required.
    Ref<Text> label;
    /// Real seconds that one shown figure averages over.
    float interval = 0.5f;

    void onFrame() override;
    static void describe(TypeBuilder<FrameRateCounter>& t);

private:
    float elapsed_ = 0;
    int frames_ = 0;
};

}  // namespace ragbox
