#pragma once
// Picks the sandbox's selection with the pointer: a press of button 0 casts a ray from `cam`
// through the pointer, past any blood, and what it struck becomes `selectedBody` with its name
// shown as a player would call it (EditorSelection: a body part selects its whole human; the
// level's fixed pieces are not selectable). A press that misses, or lands on the level, keeps
// the old selection. A press taken by a UI control (a button of
// the inspector panel, say) is the UI's and picks nothing, or every tap on the panel would
// pick whatever lies behind it.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Camera;
class Text;

class Editor : public Behaviour {
public:
    /// Camera through which pointer presses are cast. Scene-set.
    Ref<Camera> cam;
    /// The most recently picked object; empty until the first hit.
    Ref<GameObject> selectedBody;
    /// Shows the name of the picked object. Scene-set.
    Ref<Text> selectedNameText;

    void onFrame() override;
    static void describe(TypeBuilder<Editor>& t);

private:
    bool pressTakenByUi() const;
};

}  // namespace ragbox
