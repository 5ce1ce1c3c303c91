#pragma once
// Named members of a plain value type that a behaviour holds as one field, such as the
// camera effects the movement controller owns. Scenes write the value as an object of its
// members ({"FOVIncrease": 3, "TimeToIncrease": 1}); members left out keep their defaults.
//
//   struct Kick { float amount = 1; static void describe(StructFields<Kick>& s) { s.field("amount",
//   &Kick::amount); } }; template <> struct FieldCodec<Kick> : StructCodec<Kick> {};
#include <functional>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace ragbox {

template <class T>
class StructFields {
public:
    /// Declares a member stored in `member` under `name`.
    template <class M>
    StructFields& field(std::string name, M T::*member) {
        entries_.push_back(Entry{std::move(name),
                                 [member](const Json& j, T& out, LoadContext& ctx) {
                                     FieldCodec<M>::load(j, out.*member, ctx);
                                 },
                                 [member](const T& v) { return FieldCodec<M>::save(v.*member); },
                                 [member](const T& from, T& to, const RefRemap& remap) {
                                     FieldCodec<M>::copy(from.*member, to.*member, remap);
                                 }});
        return *this;
    }

    /// Reads the members an object gives; an unknown member fails with the known ones.
    void load(const Json& j, T& out, LoadContext& ctx) const {
        if (!j.is_object())
            ctx.fail(std::string("expected an object of members, got ") + jsonKind(j));
        for (auto& [key, value] : j.items()) {
            auto scope = ctx.enter(key);
            const Entry* entry = find(key);
            if (!entry) ctx.fail("unknown member '" + key + "'; expected one of " + names());
            entry->load(value, out, ctx);
        }
    }
    /// Every member, in declaration order.
    Json save(const T& v) const {
        Json out = Json::object();
        for (const Entry& e : entries_) out[e.name] = e.save(v);
        return out;
    }
    /// Copies the declared members only (run-time state such as a bound camera stays).
    void copy(const T& from, T& to, const RefRemap& remap) const {
        for (const Entry& e : entries_) e.copy(from, to, remap);
    }

private:
    struct Entry {
        std::string name;
        std::function<void(const Json&, T&, LoadContext&)> load;
        std::function<Json(const T&)> save;
        std::function<void(const T&, T&, const RefRemap&)> copy;
    };
    const Entry* find(const std::string& name) const {
        for (const Entry& e : entries_) {
            if (e.name == name) return &e;
        }
        return nullptr;
    }
    std::string names() const {
        std::string out;
        for (const Entry& e : entries_) out += (out.empty() ? "" : ", ") + e.name;
        return out;
    }
    std::vector<Entry> entries_;
};

/// A FieldCodec for a type with `static void describe(StructFields<T>&)`.
template <class T>
struct StructCodec {
    static const StructFields<T>& members() {
        static const StructFields<T> fields = [] {
            StructFields<T> f;
            T::describe(f);
            return f;
        }();
        return fields;
    }
    static void load(const Json& j, T& out, LoadContext& ctx) { members().load(j, out, ctx); }
    static Json save(const T& v) { return members().save(v); }
    static void copy(const T& from, T& to, const RefRemap& remap) {
        members().copy(from, to, remap);
    }
};

}  // namespace ragbox
