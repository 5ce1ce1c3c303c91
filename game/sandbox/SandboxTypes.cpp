/*
 * Registers the core and UI types, then four sandbox behaviours, each with Behaviour as its base
 * and under the string name by which the registry knows it.
 */
#include "game/sandbox/SandboxTypes.h"

#include "game/sandbox/HelpOverlay.h"
#include "game/sandbox/SlowMotion.h"
#include "game/sandbox/TimeSlow.h"
#include "game/sandbox/timeMaster.h"
#include "platform/core/CoreTypes.h"
#include "platform/ui/UiTypes.h"

namespace ragbox {

void registerSandboxTypes() {
    registerCoreTypes();
    registerUiTypes();
    registerType<TimeSlow, Behaviour>("TimeSlow");
    registerType<SlowMotion, Behaviour>("SlowMotion");
    registerType<timeMaster, Behaviour>("timeMaster");
    registerType<HelpOverlay, Behaviour>("HelpOverlay");
}

}  // namespace ragbox
