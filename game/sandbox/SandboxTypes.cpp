/*
 * Enters the sandbox's components in the type registry, each under a name and with its base type.
 * The platform layers are registered first, ahead of the sandbox types built on them. A new
 * sandbox component needs its header included above and its own line in the function.
 */
#include "game/sandbox/SandboxTypes.h"

#include "game/sandbox/ActivateOnStart.h"
#include "game/sandbox/ClearAll.h"
#include "game/sandbox/DragTools.h"
#include "game/sandbox/Editor.h"
#include "game/sandbox/HelpOverlay.h"
#include "game/sandbox/Inspector.h"
#include "game/sandbox/InspectorToggle.h"
#include "game/sandbox/JoinTools.h"
#include "game/sandbox/RopeView.h"
#include "game/sandbox/SlowMotion.h"
#include "game/sandbox/SpawnChoice.h"
#include "game/sandbox/SpawnMenu.h"
#include "game/sandbox/Spawnable.h"
#include "game/sandbox/TimeSlow.h"
#include "game/sandbox/ToolFrozen.h"
#include "game/sandbox/UndoHistory.h"
#include "game/sandbox/randomScale.h"
#include "game/sandbox/timeMaster.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace ragbox {

void registerSandboxTypes() {
    registerCoreTypes();
    registerPhysicsTypes();
    registerRenderTypes();
    registerUiTypes();
    // The string is kept apart from the C++ name, so renaming a class does not change the name it
    // is registered under.
    registerType<TimeSlow, Behaviour>("TimeSlow");
    registerType<SlowMotion, Behaviour>("SlowMotion");
    registerType<timeMaster, Behaviour>("timeMaster");
    registerType<Editor, Behaviour>("Editor");
    registerType<Inspector, Behaviour>("Inspector");
    registerType<ActivateOnStart, Behaviour>("ActivateOnStart");
    registerType<randomScale, Behaviour>("randomScale");
    registerType<SpawnChoice, Behaviour>("SpawnChoice");
    registerType<InspectorToggle, Behaviour>("InspectorToggle");
    registerType<HelpOverlay, Behaviour>("HelpOverlay");
    // Registered on Component, not Behaviour, as is ToolFrozen below. The spawn catalogue searches
    // template files for this very name in quotes, so changing it here alone would make the
    // catalogue pass over templates that use the new name.
    registerType<Spawnable, Component>("Spawnable");
    registerType<ToolFrozen, Component>("ToolFrozen");
    registerType<UndoHistory, Behaviour>("UndoHistory");
    registerType<DragTools, Behaviour>("DragTools");
    registerType<JoinTools, Behaviour>("JoinTools");
    registerType<RopeView, Behaviour>("RopeView");
    registerType<ClearAll, Behaviour>("ClearAll");
    registerType<SpawnMenu, Behaviour>("SpawnMenu");
}

}  // namespace ragbox
