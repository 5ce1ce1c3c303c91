/*
 * Reads members of a JSON object while keeping the load context's path in step, so a failure
 * points at the bad value. Errors leave as the exception thrown by LoadContext::fail. A fallback
 * covers only an absent member; one that is present is decoded.
 */
#include "platform/core/JsonReaders.h"

#include "platform/core/FieldCodec.h"

namespace ragbox::jsonread {

void checkObject(const Json& j, std::initializer_list<const char*> allowed, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail(std::string("expected an object, got ") + jsonKind(j));
    for (auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (known) continue;
        std::string expected;
        for (const char* a : allowed) expected += (expected.empty() ? "" : ", ") + std::string(a);
        // Entering the key makes the pointer name the unknown member, not the object around it.
        auto scope = ctx.enter(key);
        ctx.fail("unknown member '" + key + "'; expected one of " + expected);
    }
}

const Json& required(const Json& j, const char* name, LoadContext& ctx) {
    if (!j.contains(name)) ctx.fail(std::string("missing member '") + name + "'");
    // fail throws, so this lookup runs only on a member that exists; the reference points into j.
    return j[name];
}

float number(const Json& j, const char* name, float fallback, LoadContext& ctx) {
    if (!j.contains(name)) return fallback;
    auto scope = ctx.enter(name);
    return codec::readFloat(j[name], ctx);
}

bool boolean(const Json& j, const char* name, bool fallback, LoadContext& ctx) {
    if (!j.contains(name)) return fallback;
    auto scope = ctx.enter(name);
    bool value = fallback;
    FieldCodec<bool>::load(j[name], value, ctx);
    return value;
}

std::string text(const Json& j, const char* name, LoadContext& ctx) {
    // Looked up before the scope opens, so a missing member is reported at the enclosing object.
    const Json& value = required(j, name, ctx);
    auto scope = ctx.enter(name);
    std::string out;
    FieldCodec<std::string>::load(value, out, ctx);
    return out;
}

}  // namespace ragbox::jsonread
