/*
 * Turns JSON values into typed fields and back, and stops a load with a message when a value has
 * the wrong shape or range. The number helpers carry the checks on which the rotation, colour,
 * layer mask, curve and argument readers build. References can't be settled while objects are
 * still being made, so a load hands their path text to the context with a callback that fills the
 * slot later. Saving needs no context: it describes a live target as text and writes numbers in
 * the order the loaders read.
 */
#include "platform/core/FieldCodec.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Rotation.h"

namespace ragbox::codec {

// The range is tested on the double, before narrowing, so 1e39 is refused rather than turned into
// an infinite float. The code after a `ctx.fail` here and below counts on it not returning.
float readFloat(const Json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.fail(std::string("expected a number, got ") + jsonKind(j));
    double v = j.get<double>();
    if (!std::isfinite(v) || std::abs(v) > 3.4e38) ctx.fail("number out of range for a float");
    return static_cast<float>(v);
}

int readInt(const Json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.fail(std::string("expected an integer, got ") + jsonKind(j));
    double v = j.get<double>();
    // A whole number written with a decimal point passes: 3.0 reads as 3, while 2.5 fails.
    if (v != std::floor(v)) ctx.fail("expected an integer, got " + j.dump());
    // Must come before the cast, because converting a double outside int's range is undefined.
    if (v < -2147483648.0 || v > 2147483647.0) ctx.fail("integer out of range: " + j.dump());
    return static_cast<int>(v);
}

// `out` must have room for `n` floats in a row; callers pass the first member of a vector or a
// local array. Entering index i puts the element's place into the context while it is read.
void readFloats(const Json& j, float* out, size_t n, LoadContext& ctx) {
    if (!j.is_array() || j.size() != n) {
        ctx.fail("expected an array of " + std::to_string(n) + " numbers, got " + j.dump());
    }
    for (size_t i = 0; i < n; ++i) {
        auto scope = ctx.enter(i);
        out[i] = readFloat(j[i], ctx);
    }
}

Json writeFloat(float v) {
    // JSON has no NaN or infinity, so such a value is written as null.
    if (!std::isfinite(v)) return nullptr;
    return v;
}

Json describeRef(const Object* target) {
    if (!target) return nullptr;
    if (auto* object = dynamic_cast<const GameObject*>(target)) {
        // Whether an object belongs to a template is asked of its topmost ancestor, since the
        // scene names templates by their root.
        GameObject& root = object->transform().root()->gameObject();
        std::string templateName = object->scene().templateNameOf(root);
        if (templateName.empty()) return object->path();
        std::string full = object->path();
        // Cuts the root's name off the front of the path by length, because the template name
        // stands in its place. For the root itself nothing is left, giving just "template:" and
        // the name.
        std::string below = full.size() > root.name().size() ? full.substr(root.name().size()) : "";
        return "template:" + templateName + below;
    }
    auto* component = dynamic_cast<const Component*>(target);
    if (!component) return nullptr;
    // The owner is a live object, so the inner call yields a string and never the null that
    // `get<std::string>` would reject.
    return describeRef(&component->gameObject()).get<std::string>() + ":" +
           component->type().name();
}

std::string pickRefTarget(const ResolvedTarget& target, const std::type_info& wanted,
                          bool wantsGameObject, bool anyObject, Object*& out) {
    // The two flag cases come first because they need no registered component type.
    if (anyObject) {
        out = target.component ? static_cast<Object*>(target.component) : target.object;
        return {};
    }
    // A text that names a component still satisfies a GameObject field: the object that carries
    // the component is taken.
    if (wantsGameObject) {
        out = target.object;
        return {};
    }
    const TypeInfo* type = TypeRegistry::instance().find(std::type_index(wanted));
    if (!type) return std::string("reference of unregistered type ") + wanted.name();
    if (target.component) {
        // A derived component type is accepted too. A named component of the wrong type is an
        // error, with no search for another one on the same object.
        if (target.component->type().isA(*type)) {
            out = target.component;
            return {};
        }
        return "'" + target.object->path() + ":" + target.component->type().name() + "' is not a " +
               type->name();
    }
    // With no component named, the order of the object's component list decides between several
    // matches.
    for (auto& c : target.object->components()) {
        if (c->type().isA(*type)) {
            out = c.get();
            return {};
        }
    }
    return "'" + target.object->path() + "' has no " + type->name();
}

// The JSON kind alone picks the argument's type, so the tests run from narrow to wide. The integer
// test precedes the general number test: 2 becomes an int, but 2.0 becomes a float.
Arg readArg(const Json& j, LoadContext& ctx, std::function<void(Ref<Object>)> assignObject) {
    if (j.is_null()) return {};
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) return readInt(j, ctx);
    if (j.is_number()) return readFloat(j, ctx);
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array() && j.size() == 3) {
        Vector3 v;
        readFloats(j, &v.x, 3, ctx);
        return v;
    }
    if (j.is_object() && j.contains("object") && j.size() == 1 && j["object"].is_string()) {
        // The callback runs after this function has returned, so it holds its own copy of
        // `assignObject`.
        ctx.defer(j["object"].get<std::string>(), [assignObject](const ResolvedTarget& target) {
            Object* picked =
                target.component ? static_cast<Object*>(target.component) : target.object;
            assignObject(Ref<Object>(picked));
            return std::string();
        });
        // An empty reference holds the place until the deferred callback supplies the object.
        return Ref<Object>();
    }
    ctx.fail("an argument is a bool, number, string, [x, y, z], null or {\"object\": path}, not " +
             j.dump());
}

Json writeArg(const Arg& arg) {
    // The case numbers are positions in the Arg variant, so reordering its alternatives means
    // renumbering here; a mismatch makes `std::get` throw. Position 0, no argument, falls to the
    // default and is written as null.
    switch (arg.index()) {
        case 1:
            return std::get<bool>(arg);
        case 2:
            return std::get<int>(arg);
        case 3:
            return writeFloat(std::get<float>(arg));
        case 4:
            return std::get<std::string>(arg);
        case 5:
            return Json{{"object", describeRef(std::get<Ref<Object>>(arg).get())}};
        case 6: {
            const Vector3& v = std::get<Vector3>(arg);
            return Json::array({writeFloat(v.x), writeFloat(v.y), writeFloat(v.z)});
        }
        default:
            return nullptr;
    }
}

}  // namespace ragbox::codec

namespace ragbox {

void FieldCodec<Quaternion>::load(const Json& j, Quaternion& out, LoadContext& ctx) {
    if (j.is_array() && j.size() == 3) {
        Vector3 euler;
        codec::readFloats(j, &euler.x, 3, ctx);
        out = rotation::fromEuler(euler);
        return;
    }
    if (!j.is_array() || j.size() != 4) {
        ctx.fail("expected a rotation: [x, y, z] Euler degrees or [x, y, z, w], got " + j.dump());
    }
    float v[4];
    codec::readFloats(j, v, 4, ctx);
    // The quaternion constructor takes w first, while the file puts it last.
    Quaternion q(v[3], v[0], v[1], v[2]);
    // Normalising divides by the length, so a length near zero has to be refused first. Other
    // lengths are fine: [0, 0, 0, 2] becomes the identity rotation.
    if (glm::length(q) < 1e-6f) ctx.fail("a zero quaternion is not a rotation");
    out = glm::normalize(q);
}

Json FieldCodec<Quaternion>::save(const Quaternion& q) {
    return Json::array({codec::writeFloat(q.x), codec::writeFloat(q.y), codec::writeFloat(q.z),
                        codec::writeFloat(q.w)});
}

namespace {

// Leaves `out` untouched when it returns false. "#ff8000" has three pairs, giving 255, 128 and 0,
// and alpha keeps its preset 255.
bool parseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        unsigned value;
        if (std::sscanf(text.c_str() + 1 + 2 * i, "%2x", &value) != 1) return false;
        channels[i] = value;
    }
    // `sscanf` also accepts a sign or leading blanks, so a pair such as "+f" would pass the loop
    // above; this check turns it away.
    for (size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    out = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

}  // namespace

void FieldCodec<Color>::load(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        if (!parseHexColor(j.get<std::string>(), out))
            ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + j.dump());
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
        ctx.fail("expected a colour [r, g, b] or [r, g, b, a], got " + j.dump());
    }
    // Alpha stays 1 when the array has three numbers.
    float v[4] = {1, 1, 1, 1};
    codec::readFloats(j, v, j.size(), ctx);
    out = {v[0], v[1], v[2], v[3]};
}

Json FieldCodec<Color>::save(const Color& c) {
    return Json::array({codec::writeFloat(c.r), codec::writeFloat(c.g), codec::writeFloat(c.b),
                        codec::writeFloat(c.a)});
}

void FieldCodec<LayerMask>::load(const Json& j, LayerMask& out, LoadContext& ctx) {
    // A bare number is the mask itself, not a layer: 3 means layers 0 and 1, whereas [3] sets bit
    // 3, which is 8.
    if (j.is_number()) {
        out.value = codec::readInt(j, ctx);
        return;
    }
    if (!j.is_array()) ctx.fail("expected a layer mask: an integer or an array of layer numbers");
    out.value = 0;
    for (size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.enter(i);
        int layer = codec::readInt(j[i], ctx);
        if (layer < 0 || layer >= kLayerCount)
            ctx.fail("layer " + std::to_string(layer) + " is outside 0..31");
        // Bits are or-ed together, so [0, 3] gives 1 | 8 = 9 and a repeated layer changes nothing.
        // An empty array leaves the mask at 0.
        out.value |= 1 << layer;
    }
}

void FieldCodec<Curve>::load(const Json& j, Curve& out, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("expected a curve: an array of [time, value] keys");
    // Keys are gathered apart from `out`, which is assigned once the whole array has been read.
    std::vector<Curve::Key> keys;
    for (size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.enter(i);
        const Json& k = j[i];
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) {
            ctx.fail("a curve key is [time, value] or [time, value, inTangent, outTangent]");
        }
        // A two-number key gets zero tangents.
        float v[4] = {0, 0, 0, 0};
        codec::readFloats(k, v, k.size(), ctx);
        keys.push_back({v[0], v[1], v[2], v[3]});
    }
    out = Curve(std::move(keys));
}

Json FieldCodec<Curve>::save(const Curve& c) {
    Json out = Json::array();
    for (const Curve::Key& k : c.keys()) {
        out.push_back(
            Json::array({codec::writeFloat(k.time), codec::writeFloat(k.value),
                         codec::writeFloat(k.inTangent), codec::writeFloat(k.outTangent)}));
    }
    return out;
}

namespace {

void checkListenerShape(const Json& l, LoadContext& ctx) {
    if (!l.is_object()) ctx.fail("a listener is an object with \"target\" and \"operation\"");
    // Unknown members are refused so that a misspelt "argument" is reported instead of silently
    // ignored.
    for (auto& [key, value] : l.items()) {
        if (key != "target" && key != "operation" && key != "argument") {
            ctx.fail("unknown listener member '" + key + "'; expected target, operation, argument");
        }
    }
    if (!l.contains("target") || !l["target"].is_string())
        ctx.fail("a listener needs a \"target\" path");
    if (!l.contains("operation") || !l["operation"].is_string()) {
        ctx.fail("a listener needs an \"operation\" name");
    }
}

}  // namespace

void FieldCodec<Event>::load(const Json& j, Event& out, LoadContext& ctx) {
    if (!j.is_array())
        ctx.fail("expected an event: an array of {\"target\", \"operation\"} listeners");
    // Starting from an empty list makes listener i match array element i, which the callbacks
    // below rely on. This also drops listeners added from code.
    out.removeAllListeners();
    for (size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.enter(i);
        const Json& l = j[i];
        checkListenerShape(l, ctx);
        // The target starts empty and the argument unset. Later additions may move the listeners
        // in memory, so the callbacks keep the event and an index, not a listener's address.
        out.addListener(nullptr, l["operation"].get<std::string>());
        // The event lives in its component, which outlives the load: the fixups patch
        // listener i in place once every object exists.
        Event* event = &out;
        if (l.contains("argument")) {
            auto argScope = ctx.enter("argument");
            out.listenerAt(i).argument =
                codec::readArg(l["argument"], ctx,
                               [event, i](Ref<Object> r) { event->listenerAt(i).argument = r; });
        }
        auto targetScope = ctx.enter("target");
        // The empty text returned means success. The operation name isn't checked against the
        // target here; a missing operation is logged when the event is raised.
        ctx.defer(l["target"].get<std::string>(), [event, i](const ResolvedTarget& target) {
            Object* picked =
                target.component ? static_cast<Object*>(target.component) : target.object;
            event->listenerAt(i).target = Ref<Object>(picked);
            return std::string();
        });
    }
}

Json FieldCodec<Event>::save(const Event& e) {
    Json out = Json::array();
    // Functions added from code have no text form and are not part of this list, so they aren't
    // written.
    for (const Event::Listener& l : e.listeners()) {
        Json entry{{"target", codec::describeRef(l.target.get())}, {"operation", l.operation}};
        // Leaving the member out reads back as an unset argument, which passes on the raised
        // value.
        if (!std::holds_alternative<std::monostate>(l.argument))
            entry["argument"] = codec::writeArg(l.argument);
        out.push_back(entry);
    }
    return out;
}

// `from` and `to` must be different events, since `to` is cleared before `from` is read. Code
// listeners are not carried over.
void FieldCodec<Event>::copy(const Event& from, Event& to, const RefRemap& remap) {
    to.removeAllListeners();
    for (const Event::Listener& l : from.listeners()) {
        Arg argument = l.argument;
        // An object argument is remapped like the target, so that a copied listener can point into
        // the copy; other kinds pass unchanged.
        if (auto* ref = std::get_if<Ref<Object>>(&argument)) *ref = remap.map(*ref);
        to.addListener(remap.map(l.target), l.operation, argument);
    }
}

}  // namespace ragbox
