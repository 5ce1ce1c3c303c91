#include "game/control/ControlTypes.h"

#include "game/bodies/BodyTypes.h"
#include "game/bodies/PlayerMovement.h"
#include "game/control/CameraController.h"
#include "game/control/CameraShake.h"
#include "game/control/ExtendedFlycam.h"
#include "game/control/FirstPersonController.h"
#include "game/control/FreeLookCam.h"
#include "game/control/Mouse.h"
#include "game/control/MouseForce.h"
#include "game/control/PlayerLife.h"
#include "game/control/TouchHud.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/effects/EffectTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"

namespace ragbox {

void registerControlTypes() {
    registerCoreTypes();
    registerPhysicsTypes();  // the bodies the pointer drags
    registerRenderTypes();   // the cameras the rigs move and the pointer picks through
    registerEffectTypes();
    registerBodyTypes();  // the player's own body and the base its controller fills in
    registerType<FirstPersonController, PlayerMovement>("FirstPersonController");
    registerType<CameraController, Behaviour>("CameraController");
    registerType<ExtendedFlycam, Behaviour>("ExtendedFlycam");
    registerType<FreeLookCam, PivotBasedCameraRig>("FreeLookCam");
    registerType<CameraShake, Behaviour>("CameraShake");
    registerType<Mouse, Behaviour>("Mouse");
    registerType<MouseForce, Behaviour>("MouseForce");
    registerType<PlayerLife, Behaviour>("PlayerLife");
    registerType<TouchHud, Behaviour>("TouchHud");
}

}  // namespace ragbox
