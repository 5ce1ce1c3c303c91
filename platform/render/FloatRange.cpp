#include "platform/render/FloatRange.h"

#include "platform/core/FieldCodec.h"

namespace ragbox {

void FieldCodec<FloatRange>::load(const Json& j, FloatRange& out, LoadContext& ctx) {
    if (j.is_number()) {
        out = FloatRange(codec::readFloat(j, ctx));
        return;
    }
    float bounds[2];
    codec::readFloats(j, bounds, 2, ctx);
    out = FloatRange(bounds[0], bounds[1]);
}

Json FieldCodec<FloatRange>::save(const FloatRange& r) {
    if (r.min == r.max) return codec::writeFloat(r.min);
    return Json::array({codec::writeFloat(r.min), codec::writeFloat(r.max)});
}

}  // namespace ragbox
