/*
 * Takes both snapshots by value and moves them in, so the step owns them.
 */
#include "game/sandbox/PoseStep.h"

#include <utility>

namespace ragbox {

PoseStep::PoseStep(std::string what, PoseSnapshot before, PoseSnapshot after)
    : what_(std::move(what)), before_(std::move(before)), after_(std::move(after)) {}

}  // namespace ragbox
