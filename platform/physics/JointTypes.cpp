/*
 * Fills settings structs from JSON objects by matching each key against tables of names and target
 * pointers that the caller passes in. readMembers walks the object and hands each entry to
 * readOne, which writes straight through the matching pointer, while memberNames only words the
 * error messages. Members the JSON leaves out keep the value the struct already had, so a partial
 * object is accepted.
 */
#include "platform/physics/JointTypes.h"

#include <string>

#include "platform/core/FieldCodec.h"

namespace ragbox::codec {
namespace {

// Floats come first, then bools: the motor's tables give "targetVelocity, force, freeSpin".
std::string memberNames(std::initializer_list<FloatMember> floats,
                        std::initializer_list<BoolMember> bools) {
    std::string names;
    for (const FloatMember& m : floats) names += (names.empty() ? "" : ", ") + std::string(m.name);
    for (const BoolMember& m : bools) names += (names.empty() ? "" : ", ") + std::string(m.name);
    return names;
}

// False means that neither table has the key, which the caller reports.
bool readOne(const std::string& key, const Json& value, LoadContext& ctx,
             std::initializer_list<FloatMember> floats, std::initializer_list<BoolMember> bools) {
    for (const FloatMember& m : floats) {
        if (key != m.name) continue;
        *m.value = readFloat(value, ctx);
        return true;
    }
    for (const BoolMember& m : bools) {
        if (key != m.name) continue;
        if (!value.is_boolean())
            ctx.fail(std::string("expected true or false, got ") + jsonKind(value));
        *m.value = value.get<bool>();
        return true;
    }
    return false;
}

}  // namespace

void readMembers(const Json& j, LoadContext& ctx, std::initializer_list<FloatMember> floats,
                 std::initializer_list<BoolMember> bools) {
    if (!j.is_object()) {
        ctx.fail(std::string("expected an object with ") + memberNames(floats, bools) + ", got " +
                 jsonKind(j));
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto scope = ctx.enter(it.key());
        if (!readOne(it.key(), it.value(), ctx, floats, bools)) {
            ctx.fail("unknown member '" + it.key() + "'; expected " + memberNames(floats, bools));
        }
    }
}

}  // namespace ragbox::codec
