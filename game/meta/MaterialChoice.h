#pragma once
// A random pick from an empty material list would index past it: the appearance behaviours
// check their lists first and report an empty one instead.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace ragbox {

/// Whether `materials` holds any; logs "Type on 'path': the list 'field' is empty" when not.
bool listHoldsMaterials(const Behaviour& behaviour,
                        const std::vector<std::shared_ptr<Material>>& materials, const char* field);

}  // namespace ragbox
