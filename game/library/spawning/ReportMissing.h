#pragma once
// Delayed calls run outside the engine's tick guard, so an operation reached by one reports a
// missing scene reference itself, in the engine's words, instead of letting it escape the
// frame.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace ragbox {

/// Runs `step`; a MissingReference it throws is logged as "Type on 'path': ..." and ends it.
template <class F>
void reportMissing(Behaviour& behaviour, F&& step) {
    try {
        step();
    } catch (const MissingReference& e) {
        behaviour.log().error(behaviour.type().name() + " on '" + behaviour.gameObject().path() +
                              "': " + e.what());
    }
}

}  // namespace ragbox
