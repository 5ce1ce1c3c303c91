#pragma once
// What a component's header needs to declare its describe(TypeBuilder<T>&) and the kinds of
// fields it holds (references, bound events, curves, routines), without the type registry's
// readers and the JSON library they need: those come with TypeBuilder.h, which only the
// source that defines describe() includes.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/FieldCodecFwd.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Curve.h"
#include "platform/math/Types.h"

namespace ragbox {

template <class T>
class TypeBuilder;

}  // namespace ragbox
