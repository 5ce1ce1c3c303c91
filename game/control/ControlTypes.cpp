#include "game/control/ControlTypes.h"

#include "game/control/CameraController.h"
#include "game/control/CameraShake.h"
#include "game/control/ExtendedFlycam.h"
#include "game/control/FreeLookCam.h"
#include "game/control/Mouse.h"
#include "platform/core/CoreTypes.h"
#include "platform/effects/EffectTypes.h"
#include "platform/render/RenderTypes.h"

namespace ragbox {

void registerControlTypes() {
    registerCoreTypes();
    registerRenderTypes();
    registerEffectTypes();
    registerType<CameraController, Behaviour>("CameraController");
    registerType<ExtendedFlycam, Behaviour>("ExtendedFlycam");
    registerType<FreeLookCam, PivotBasedCameraRig>("FreeLookCam");
    registerType<CameraShake, Behaviour>("CameraShake");
    registerType<Mouse, Behaviour>("Mouse");
}

}  // namespace ragbox
