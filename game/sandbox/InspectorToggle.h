#pragma once
// The show/hide button of the inspector panel. Toggle shows the hidden `panel` or hides the
// shown one, and keeps `inspector` enabled exactly while the panel is shown: the inspector
// loads the editor's selection on each enable, so every opening shows the latest pick.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Inspector;
class Text;

class InspectorToggle : public Behaviour {
public:
    /// The object shown and hidden. Scene-set.
    Ref<GameObject> panel;
    /// Enabled while the panel is shown. Scene-set.
    Ref<Inspector> inspector;
    /// The button's caption, if any: `showText` while the panel is hidden, else `hideText`.
    Ref<Text> label;
    std::string showText = "Inspect";
    std::string hideText = "Close";

    /// Shows the panel if it is hidden, hides it otherwise.
    void Toggle();

    void onStart() override;
    static void describe(TypeBuilder<InspectorToggle>& t);

private:
    void setShown(bool shown);
};

}  // namespace ragbox
