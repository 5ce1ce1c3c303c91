#pragma once
// Reads the "clips" member of a controller file into the controller.
#include "platform/animation/AnimatorController.h"
#include "platform/core/Json.h"
#include "platform/core/LoadContext.h"

namespace ragbox {

class ClipParser {
public:
    /// Adds every clip of `clips` (an object of clips by name) to `controller`.
    static void parseClips(const Json& clips, AnimatorController& controller, LoadContext& ctx);

private:
    static AnimationClip parseClip(const std::string& name, const Json& j,
                                   AnimatorController& controller, LoadContext& ctx);
    static BoneTrack parseTrack(const std::string& path, const Json& j,
                                AnimatorController& controller, LoadContext& ctx);
    template <class Key>
    static void parseKeys(const Json& j, std::vector<Key>& keys, LoadContext& ctx);
    static AnimationEvent parseEvent(const Json& j, LoadContext& ctx);
};

}  // namespace ragbox
