/*
 * Reads and writes one mixer parameter as a JSON object, reporting a wrong type, an unknown member
 * or an empty name through the load context.
 */
#include "platform/audio/MixerParameter.h"

#include "platform/core/FieldCodec.h"

namespace ragbox {

void FieldCodec<MixerParameter>::load(const Json& j, MixerParameter& out, LoadContext& ctx) {
    if (!j.is_object())
        ctx.fail(std::string("expected a mixer parameter object, got ") + jsonKind(j));
    for (auto& [key, value] : j.items()) {
        auto scope = ctx.enter(key);
        if (key == "name")
            FieldCodec<std::string>::load(value, out.name, ctx);
        else if (key == "group")
            FieldCodec<std::string>::load(value, out.group, ctx);
        else if (key == "value")
            FieldCodec<float>::load(value, out.value, ctx);
        else
            ctx.fail("unknown mixer parameter member '" + key + "'; expected name, group, value");
    }
    // Checked after the loop because members may come in any order. An absent group or value is no
    // error and leaves that field as it was.
    if (out.name.empty()) ctx.fail("a mixer parameter needs a \"name\"");
}

Json FieldCodec<MixerParameter>::save(const MixerParameter& p) {
    return Json{{"name", p.name}, {"group", p.group}, {"value", codec::writeFloat(p.value)}};
}

}  // namespace ragbox
