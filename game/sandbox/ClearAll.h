#pragma once
// Clears the yard of everything the player can spawn (every object whose root carries a
// Spawnable: humans, fighters, props, explosives), after a confirmation, as one undo step:
// Ctrl+Z puts it all back. The level and the player stay.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ClearAll : public Behaviour {
public:
    /// The question "Clear the yard?" with Confirm and Cancel buttons. Scene-set, required.
    Ref<GameObject> confirmPanel;

    /// Shows the question.
    void Ask();
    /// Clears the yard and hides the question.
    void Confirm();
    /// Hides the question and clears nothing.
    void Cancel();
    /// How many objects the last Confirm took away.
    int lastCleared = 0;

    static void describe(TypeBuilder<ClearAll>& t);

private:
    void showQuestion(bool shown);
};

}  // namespace ragbox
