#pragma once
// Marks a wound decal. It has no fields and does nothing: scenes attach it so that blood holes
// can be told apart from other objects.
#include "platform/core/Behaviour.h"

namespace ragbox {

class bulletdecal : public Behaviour {};

}  // namespace ragbox
