#pragma once
// Tells the on-screen touch controls where the scene's HUD lies, so that they keep clear of
// it on every screen: the boxes of the listed UI objects, active or not (a counter that shows
// now and then must not make the controls jump).
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class TouchHud : public Behaviour {
public:
    /// The HUD's UI objects. Scene-set.
    std::vector<Ref<GameObject>> hud;

    void onStart() override;
    void onFrame() override;

    static void describe(TypeBuilder<TouchHud>& t);

private:
    void report();
};

}  // namespace ragbox
