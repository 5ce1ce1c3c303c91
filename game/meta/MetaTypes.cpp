/*
 * Enters the menu, economy and profile behaviours in the type registry, together with the layers
 * they build on. The single public function first calls the registration functions of the platform
 * and the bodies, then two local helpers that list this folder's behaviours by theme. A behaviour
 * added to either list needs its header included above as well.
 */
#include "game/meta/MetaTypes.h"

#include "game/bodies/BodyTypes.h"
#include "game/meta/Agreement.h"
#include "game/meta/ButtonToNextScene.h"
#include "game/meta/Chest.h"
#include "game/meta/ChestPrizes.h"
#include "game/meta/ControlsPanel.h"
#include "game/meta/CustomSkin.h"
#include "game/meta/FrameRateCounter.h"
#include "game/meta/IfTextIs.h"
#include "game/meta/MixerVolume.h"
#include "game/meta/MoneySystem.h"
#include "game/meta/MusicMaster.h"
#include "game/meta/Pause.h"
#include "game/meta/PauseMenu.h"
#include "game/meta/PressEvent.h"
#include "game/meta/QualityChanger.h"
#include "game/meta/Quit.h"
#include "game/meta/RandomMat.h"
#include "game/meta/RandomSkin.h"
#include "game/meta/SavesPanel.h"
#include "game/meta/SceneChanger.h"
#include "game/meta/SettingsScreen.h"
#include "game/meta/StartEvent.h"
#include "game/meta/accountloader.h"
#include "game/meta/entertriggerultra.h"
#include "game/meta/hyperlink.h"
#include "game/meta/manageScript.h"
#include "game/meta/music.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace ragbox {
namespace {

// The name is a string of its own, not derived from the C++ type, so renaming a class leaves its
// registered name unchanged until the string is edited too. In both helpers the two are spelled
// alike, including the lower-case ones such as accountloader.
void registerEconomyAndProfileTypes() {
    registerType<MoneySystem, Behaviour>("MoneySystem");
    registerType<Chest, Behaviour>("Chest");
    registerType<ChestPrizes, Behaviour>("ChestPrizes");
    registerType<Agreement, Behaviour>("Agreement");
    registerType<accountloader, Behaviour>("accountloader");
    registerType<IfTextIs, Behaviour>("IfTextIs");
    registerType<hyperlink, Behaviour>("hyperlink");
    registerType<RandomSkin, Behaviour>("RandomSkin");
    registerType<RandomMat, Behaviour>("RandomMat");
    registerType<CustomSkin, Behaviour>("CustomSkin");
}

void registerSceneFlowTypes() {
    registerType<SceneChanger, Behaviour>("SceneChanger");
    registerType<ButtonToNextScene, Behaviour>("ButtonToNextScene");
    registerType<StartEvent, Behaviour>("StartEvent");
    registerType<PressEvent, Behaviour>("PressEvent");
    registerType<MixerVolume, Behaviour>("MixerVolume");
    registerType<Pause, Behaviour>("Pause");
    registerType<PauseMenu, Behaviour>("PauseMenu");
    registerType<SavesPanel, Behaviour>("SavesPanel");
    registerType<SettingsScreen, Behaviour>("SettingsScreen");
    registerType<ControlsPanel, Behaviour>("ControlsPanel");
    registerType<FrameRateCounter, Behaviour>("FrameRateCounter");
    registerType<Quit, Behaviour>("Quit");
    registerType<QualityChanger, Behaviour>("QualityChanger");
    registerType<manageScript, Behaviour>("manageScript");
    registerType<entertriggerultra, Behaviour>("entertriggerultra");
    registerType<MusicMaster, Behaviour>("MusicMaster");
    registerType<music, Behaviour>("music");
}

}  // namespace

// The layers come before the local behaviours, which hold references to their kinds of object:
// MoneySystem to a Character and Text, for example. No flag here remembers an earlier call, so a
// second call repeats every registration and relies on the called functions to accept that.
void registerMetaTypes() {
    registerCoreTypes();
    registerPhysicsTypes();
    registerRenderTypes();
    registerAudioTypes();
    registerUiTypes();
    registerBodyTypes();
    registerEconomyAndProfileTypes();
    registerSceneFlowTypes();
}

}  // namespace ragbox
