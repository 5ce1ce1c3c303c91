#include "platform/app/EngineModules.h"

#include "platform/app/AppOptions.h"
#include "platform/core/Engine.h"

namespace ragbox {

bool installEngineModules(Engine& engine, const AppOptions& options) {
    if (!options.headless) {
        engine.log().info("this build has no renderer yet: running headless");
    }
    return true;
}

}  // namespace ragbox
