#pragma once
// A UI image: a rectangle of colour, optionally showing a sprite, drawn whole or filled to a
// fraction (bars and gauges).
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/FieldCodecFwd.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Types.h"

namespace ragbox {

/// Simple draws the whole image; Filled draws the fraction fillAmount of it.
enum class ImageType { Simple, Filled };
/// The direction a filled image grows in.
enum class FillMethod { Horizontal, Vertical };
/// The edge a filled image grows from: Start is the left or bottom edge, End the right or top.
enum class FillOrigin { Start, End };

template <>
struct EnumNames<ImageType> {
    static constexpr std::array<std::pair<ImageType, std::string_view>, 2> entries{{
        {ImageType::Simple, "Simple"},
        {ImageType::Filled, "Filled"},
    }};
};

template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::pair<FillMethod, std::string_view>, 2> entries{{
        {FillMethod::Horizontal, "Horizontal"},
        {FillMethod::Vertical, "Vertical"},
    }};
};

template <>
struct EnumNames<FillOrigin> {
    static constexpr std::array<std::pair<FillOrigin, std::string_view>, 2> entries{{
        {FillOrigin::Start, "Start"},
        {FillOrigin::End, "End"},
    }};
};

class Image : public Component {
public:
    /// Tint of the sprite, or the colour of the rectangle when there is no sprite.
    Color color{1, 1, 1, 1};
    /// Name of the texture shown; empty for a plain rectangle. The window's renderer turns
    /// names into textures (UiModule::setSpriteResolver).
    std::string sprite;
    /// Simple or Filled (not "type": scene files use that key for the component's type).
    ImageType imageType = ImageType::Simple;
    /// The direction a filled image grows in.
    FillMethod fillMethod = FillMethod::Horizontal;
    /// The edge a filled image grows from.
    FillOrigin fillOrigin = FillOrigin::Start;

    /// Registers the fields and operations under their scene-file names.
    static void describe(TypeBuilder<Image>& t);

    /// The drawn fraction of a filled image, in [0, 1].
    float fillAmount() const { return fillAmount_; }
    /// Clamps to [0, 1]; NaN counts as 0 so that a bad ratio shows an empty bar.
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace ragbox
