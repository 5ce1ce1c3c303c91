/*
 * Lets a behaviour test a material list before picking from it: an empty list is logged and gives
 * false. Only emptiness is tested; a null entry still passes.
 */
#include "game/meta/MaterialChoice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace ragbox {

bool listHoldsMaterials(const Behaviour& behaviour,
                        const std::vector<std::shared_ptr<Material>>& materials,
                        const char* field) {
    if (!materials.empty()) return true;
    behaviour.log().error(behaviour.type().name() + " on '" + behaviour.gameObject().path() +
                          "': the list '" + field + "' is empty");
    return false;
}

}  // namespace ragbox
