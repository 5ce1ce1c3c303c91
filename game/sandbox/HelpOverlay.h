#pragma once
// The controls panel of a level: a key (H by default) and an on-screen button both show and
// hide it, so a player on a keyboard and one on a touch screen reach the same list.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class HelpOverlay : public Behaviour {
public:
    /// The panel listing the controls; it starts as the scene sets it. Scene-set, required.
    Ref<GameObject> panel;
    /// Key that shows and hides the panel, named as the input facade names keys.
    std::string key = "h";

    /// Shows the panel when it is hidden and hides it when it is shown.
    void Toggle();

    void onFrame() override;
    static void describe(TypeBuilder<HelpOverlay>& t);
};

}  // namespace ragbox
