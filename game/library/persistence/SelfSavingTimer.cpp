#include "game/library/persistence/SelfSavingTimer.h"

#include "game/library/persistence/NumberText.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Gui.h"

namespace ragbox {

void SelfSavingTimer::onStart() {
    time = settings().getFloat(kKey, 0);
}

void SelfSavingTimer::onFrame() {
    time += Behaviour::time().deltaTime();
}

void SelfSavingTimer::onGui() {
    Gui::label(engine(), numberText(time));
}

void SelfSavingTimer::onDestroy() {
    // A timer that never started holds no loaded total; storing it would wipe the saved one.
    if (!started()) return;
    settings().setFloat(kKey, time);
    settings().save();
}

void SelfSavingTimer::describe(TypeBuilder<SelfSavingTimer>& t) {
    t.field("time", &SelfSavingTimer::time);
}

}  // namespace ragbox
