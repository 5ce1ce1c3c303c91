/*
 * Fills the type registry for player control: the platform layers go in first, then the behaviours
 * of this directory, each under a string name and with its base class as a template argument.
 */
#include "game/control/ControlTypes.h"

#include "game/control/CameraController.h"
#include "game/control/CameraShake.h"
#include "game/control/ExtendedFlycam.h"
#include "game/control/FreeLookCam.h"
#include "game/control/Mouse.h"
#include "game/control/MouseForce.h"
#include "platform/core/CoreTypes.h"
#include "platform/effects/EffectTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"

namespace ragbox {

void registerControlTypes() {
    registerCoreTypes();
    registerPhysicsTypes();  // the bodies the pointer drags
    registerRenderTypes();   // the cameras the rigs move and the pointer picks through
    registerEffectTypes();
    registerType<CameraController, Behaviour>("CameraController");
    registerType<ExtendedFlycam, Behaviour>("ExtendedFlycam");
    // The base here is the rig class, not Behaviour, matching the C++ inheritance of FreeLookCam.
    registerType<FreeLookCam, PivotBasedCameraRig>("FreeLookCam");
    registerType<CameraShake, Behaviour>("CameraShake");
    registerType<Mouse, Behaviour>("Mouse");
    registerType<MouseForce, Behaviour>("MouseForce");
}

}  // namespace ragbox
