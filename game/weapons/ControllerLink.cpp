/*
 * Looks each name up on the component's runtime type at call time, then calls the operation or
 * loads the field through what it finds; a failed lookup ends in a log entry instead.
 */
#include "game/weapons/ControllerLink.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace ragbox {
namespace {

void reportOnce(Component& controller, bool& reported, const std::string& what) {
    if (reported) return;
    reported = true;
    controller.log().error(controller.type().name() + " on '" + controller.gameObject().path() +
                           "' has no " + what + "; the weapons cannot reach it");
}

}  // namespace

void ControllerLink::kickView(Component& controller, float degrees) {
    // Static, so all controllers share it: after one lacks the operation, a second one lacking it
    // goes unreported. The sensitivity setter has its own flag.
    static bool reported = false;
    const OperationInfo* shot = controller.type().findOperation("Shot");
    if (!shot) return reportOnce(controller, reported, "operation 'Shot'");
    // A failing call hands back its reason as text, which is logged at every kick, not just once.
    std::string error = shot->call(controller, Arg(degrees));
    if (!error.empty()) controller.log().error(error);
}

void ControllerLink::setLookSensitivity(Component& controller, float value) {
    static bool reported = false;
    const FieldInfo* look = controller.type().findField("m_MouseLook");
    if (!look) return reportOnce(controller, reported, "field 'm_MouseLook'");
    // Members left out of the object keep their values: only the two sensitivities change.
    LoadContext context("m_MouseLook");
    look->load(controller, Json{{"XSensitivity", value}, {"YSensitivity", value}}, context);
}

}  // namespace ragbox
