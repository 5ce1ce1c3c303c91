#pragma once
// The names a header needs to give a value type its file form without reading JSON itself:
// the codec and enum-name templates (specialised beside their types, defined in
// FieldCodec.h) and the JSON value type by name. Headers include this; the sources that read
// or write values include FieldCodec.h.
#include <array>
#include <string_view>
#include <utility>

#include "platform/core/JsonFwd.h"

namespace ragbox {

class LoadContext;
class RefRemap;

/// Names of an enum's values as scene files write them. Specialise beside the enum:
///   template <> struct EnumNames<ForceMode> {
///       static constexpr std::array<std::pair<ForceMode, std::string_view>, 2> entries{...};
///   };
template <class E>
struct EnumNames;

/// How a value of type T is read from a file, written to a state dump and copied; see
/// FieldCodec.h.
template <class T, class Enable = void>
struct FieldCodec;

}  // namespace ragbox
