/*
 * Looks up controller entries by name and grows the bone list; the indexes it returns are how
 * states, parameter values and bones are addressed elsewhere.
 */
#include "platform/animation/AnimatorController.h"

namespace ragbox {
namespace {

// Linear scan: with duplicate names the first entry wins.
template <class Items, class NameOf>
int indexOf(const Items& items, std::string_view name, NameOf nameOf) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (nameOf(items[i]) == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int AnimatorController::findParameter(std::string_view name) const {
    return indexOf(parameters_, name, [](const AnimatorParameter& p) { return p.name; });
}

int AnimatorController::findState(std::string_view name) const {
    return indexOf(states_, name, [](const AnimatorState& s) { return s.name; });
}

int AnimatorController::findClip(std::string_view name) const {
    return indexOf(clips_, name, [](const AnimationClip& c) { return c.name(); });
}

int AnimatorController::bone(const std::string& path) {
    int found = indexOf(bones_, path, [](const AnimatedBone& b) { return b.path; });
    if (found >= 0) return found;
    // New bones go at the end, so indexes already stored in tracks stay valid. Both channel flags
    // start false until the clip parser sets them.
    bones_.push_back({path});
    return static_cast<int>(bones_.size()) - 1;
}

}  // namespace ragbox
