#pragma once
// How each kind of field value is read from a file, written to a state dump, and copied
// (with references remapped into a copy). FieldCodec<T> is specialised per value type.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/FieldCodecFwd.h"
#include "platform/core/Json.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/math/Curve.h"
#include "platform/math/Types.h"

namespace ragbox {

class GameObject;

namespace codec {
// Helpers shared by the codecs, defined in FieldCodec.cpp.
float readFloat(const Json& j, LoadContext& ctx);
int readInt(const Json& j, LoadContext& ctx);
/// Reads exactly `N` numbers from an array.
void readFloats(const Json& j, float* out, size_t n, LoadContext& ctx);
Json writeFloat(float v);
/// A reference as text: an object path, "path:Type" for a component, "template:..." for
/// template parts, or null.
Json describeRef(const Object* target);
/// Picks what a reference field of C++ type `wanted` takes from a resolved target: the object
/// itself, the named component, or the object's first component of that type. Returns an
/// error text (or empty, with `out` set).
std::string pickRefTarget(const ResolvedTarget& target, const std::type_info& wanted,
                          bool wantsGameObject, bool anyObject, Object*& out);
/// Reads a constant argument; an {"object": path} argument is assigned later through
/// `assignObject`, once every object exists.
Arg readArg(const Json& j, LoadContext& ctx, std::function<void(Ref<Object>)> assignObject);
Json writeArg(const Arg& arg);
}  // namespace codec

template <>
struct FieldCodec<bool> {
    static void load(const Json& j, bool& out, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.fail(std::string("expected true or false, got ") + jsonKind(j));
        out = j.get<bool>();
    }
    static Json save(const bool& v) { return v; }
    static void copy(const bool& from, bool& to, const RefRemap&) { to = from; }
};

template <>
struct FieldCodec<int> {
    static void load(const Json& j, int& out, LoadContext& ctx) { out = codec::readInt(j, ctx); }
    static Json save(const int& v) { return v; }
    static void copy(const int& from, int& to, const RefRemap&) { to = from; }
};

template <>
struct FieldCodec<float> {
    static void load(const Json& j, float& out, LoadContext& ctx) {
        out = codec::readFloat(j, ctx);
    }
    static Json save(const float& v) { return codec::writeFloat(v); }
    static void copy(const float& from, float& to, const RefRemap&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
    static void load(const Json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) ctx.fail(std::string("expected a string, got ") + jsonKind(j));
        out = j.get<std::string>();
    }
    static Json save(const std::string& v) { return v; }
    static void copy(const std::string& from, std::string& to, const RefRemap&) { to = from; }
};

template <>
struct FieldCodec<Vector2> {
    static void load(const Json& j, Vector2& out, LoadContext& ctx) {
        codec::readFloats(j, &out.x, 2, ctx);
    }
    static Json save(const Vector2& v) {
        return Json::array({codec::writeFloat(v.x), codec::writeFloat(v.y)});
    }
    static void copy(const Vector2& from, Vector2& to, const RefRemap&) { to = from; }
};

template <>
struct FieldCodec<Vector3> {
    static void load(const Json& j, Vector3& out, LoadContext& ctx) {
        codec::readFloats(j, &out.x, 3, ctx);
    }
    static Json save(const Vector3& v) {
        return Json::array(
            {codec::writeFloat(v.x), codec::writeFloat(v.y), codec::writeFloat(v.z)});
    }
    static void copy(const Vector3& from, Vector3& to, const RefRemap&) { to = from; }
};

/// Rotations are written as three Euler angles in degrees, or four numbers x, y, z, w.
template <>
struct FieldCodec<Quaternion> {
    static void load(const Json& j, Quaternion& out, LoadContext& ctx);
    static Json save(const Quaternion& q);
    static void copy(const Quaternion& from, Quaternion& to, const RefRemap&) { to = from; }
};

/// Colours are [r, g, b], [r, g, b, a] in [0, 1], or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static void load(const Json& j, Color& out, LoadContext& ctx);
    static Json save(const Color& c);
    static void copy(const Color& from, Color& to, const RefRemap&) { to = from; }
};

/// Layer masks are an integer bit mask (-1 = all) or an array of layer numbers.
template <>
struct FieldCodec<LayerMask> {
    static void load(const Json& j, LayerMask& out, LoadContext& ctx);
    static Json save(const LayerMask& m) { return m.value; }
    static void copy(const LayerMask& from, LayerMask& to, const RefRemap&) { to = from; }
};

/// Curves are an array of keys, each [time, value] or [time, value, inTangent, outTangent].
template <>
struct FieldCodec<Curve> {
    static void load(const Json& j, Curve& out, LoadContext& ctx);
    static Json save(const Curve& c);
    static void copy(const Curve& from, Curve& to, const RefRemap&) { to = from; }
};

/// Bound events are an array of listeners {"target", "operation", "argument"?}.
template <>
struct FieldCodec<Event> {
    static void load(const Json& j, Event& out, LoadContext& ctx);
    static Json save(const Event& e);
    static void copy(const Event& from, Event& to, const RefRemap& remap);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void load(const Json& j, E& out, LoadContext& ctx) {
        if (j.is_string()) {
            for (auto& [value, name] : EnumNames<E>::entries) {
                if (name == j.get<std::string>()) {
                    out = value;
                    return;
                }
            }
            ctx.fail("unknown value '" + j.get<std::string>() + "'; expected one of " + names());
        }
        int number = codec::readInt(j, ctx);
        for (auto& [value, name] : EnumNames<E>::entries) {
            if (static_cast<int>(value) == number) {
                out = value;
                return;
            }
        }
        ctx.fail("value " + std::to_string(number) + " is out of range; expected one of " +
                 names());
    }
    static Json save(const E& v) {
        for (auto& [value, name] : EnumNames<E>::entries) {
            if (value == v) return std::string(name);
        }
        return static_cast<int>(v);
    }
    static void copy(const E& from, E& to, const RefRemap&) { to = from; }

private:
    static std::string names() {
        std::string out;
        for (auto& [value, name] : EnumNames<E>::entries)
            out += (out.empty() ? "" : ", ") + std::string(name);
        return out;
    }
};

/// References are a path text (see docs/scene-format.md) or null.
template <class T>
struct FieldCodec<Ref<T>> {
    static void load(const Json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string())
            ctx.fail(std::string("expected a reference text or null, got ") + jsonKind(j));
        Ref<T>* slot = &out;
        ctx.defer(j.get<std::string>(), [slot](const ResolvedTarget& target) {
            Object* picked = nullptr;
            std::string error =
                codec::pickRefTarget(target, typeid(T), std::is_same_v<T, GameObject>,
                                     std::is_same_v<T, Object>, picked);
            if (error.empty()) *slot = Ref<T>(static_cast<T*>(picked));
            return error;
        });
    }
    static Json save(const Ref<T>& r) { return codec::describeRef(r.get()); }
    static void copy(const Ref<T>& from, Ref<T>& to, const RefRemap& remap) {
        to = remap.map(from);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void load(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail(std::string("expected an array, got ") + jsonKind(j));
        // Sized once before reading so that deferred references into elements stay valid.
        out.assign(j.size(), T{});
        for (size_t i = 0; i < j.size(); ++i) {
            auto scope = ctx.enter(i);
            FieldCodec<T>::load(j[i], out[i], ctx);
        }
    }
    static Json save(const std::vector<T>& v) {
        Json out = Json::array();
        for (const T& item : v) out.push_back(FieldCodec<T>::save(item));
        return out;
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, const RefRemap& remap) {
        to.assign(from.size(), T{});
        for (size_t i = 0; i < from.size(); ++i) FieldCodec<T>::copy(from[i], to[i], remap);
    }
};

/// A value that may be absent: null (or a field the file leaves out) is no value, anything
/// else is read as `T`. Behaviours use it where "not set" and an empty value mean different
/// things (an empty animator trigger name is still sent; an absent one is not).
template <class T>
struct FieldCodec<std::optional<T>> {
    static void load(const Json& j, std::optional<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        // Emplaced before reading so that deferred references into the value stay valid.
        FieldCodec<T>::load(j, out.emplace(), ctx);
    }
    static Json save(const std::optional<T>& v) {
        return v ? FieldCodec<T>::save(*v) : Json(nullptr);
    }
    static void copy(const std::optional<T>& from, std::optional<T>& to, const RefRemap& remap) {
        if (!from) {
            to.reset();
            return;
        }
        FieldCodec<T>::copy(*from, to.emplace(), remap);
    }
};

}  // namespace ragbox
