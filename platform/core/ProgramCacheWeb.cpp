// The browser's build ID: none. Its file system lives in memory and is gone with the page,
// so there is nothing a later run could reuse, and without an ID nothing is kept.
#ifdef __EMSCRIPTEN__
#include "platform/core/ProgramCache.h"

namespace ragbox {

std::string ProgramCache::readBuildId() {
    return {};
}

}  // namespace ragbox
#endif
