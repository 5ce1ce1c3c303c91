#pragma once
// Marks a template as one the spawn menu offers, under a category and the name a player reads.
// It sits on the template's root in the template's own file, so adding a spawnable thing is
// one edit of one file; spawned copies carry it too, which is how clear all knows what the
// player may remove.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/FieldCodecFwd.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

/// The spawn menu's tabs, in the order it shows them.
enum class SpawnCategory { People, Weapons, Explosives, Props, Effects };

template <>
struct EnumNames<SpawnCategory> {
    static constexpr std::array<std::pair<SpawnCategory, std::string_view>, 5> entries{{
        {SpawnCategory::People, "people"},
        {SpawnCategory::Weapons, "weapons"},
        {SpawnCategory::Explosives, "explosives"},
        {SpawnCategory::Props, "props"},
        {SpawnCategory::Effects, "effects"},
    }};
};

class Spawnable : public Component {
public:
    /// The tab the template is listed under.
    SpawnCategory category = SpawnCategory::Props;
    /// The name shown under its thumbnail and matched by the search field.
    std::string displayName;

    /// The tab's title ("People").
    static std::string categoryTitle(SpawnCategory category);

    static void describe(TypeBuilder<Spawnable>& t);
};

}  // namespace ragbox
