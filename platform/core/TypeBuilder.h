#pragma once
// Declares a component type's fields, operations and routines in one block beside the type:
//
//   void Door::describe(TypeBuilder<Door>& t) {
//       t.field("speed", &Door::speed).op("Open", &Door::Open).routine("Swing", &Door::Swing);
//   }
//   registerType<Door, Behaviour>("Door");
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/TypeRegistry.h"

namespace ragbox {

namespace detail {

/// Reads an operation's argument of C++ type A from an Arg; false if it does not fit.
template <class A>
bool convertArg(const Arg& arg, std::decay_t<A>& out) {
    using V = std::decay_t<A>;
    if constexpr (std::is_pointer_v<V>) {
        using Target = std::remove_pointer_t<V>;
        auto* ref = std::get_if<Ref<Object>>(&arg);
        if (std::holds_alternative<std::monostate>(arg)) {
            out = nullptr;
            return true;
        }
        if (!ref) return false;
        out = dynamic_cast<Target*>(ref->get());
        return out != nullptr || ref->get() == nullptr;
    } else {
        auto value = argAs<V>(arg);
        if (!value) return false;
        out = *value;
        return true;
    }
}

template <class A>
constexpr const char* argTypeName() {
    using V = std::decay_t<A>;
    if constexpr (std::is_same_v<V, float>)
        return "float";
    else if constexpr (std::is_same_v<V, int>)
        return "int";
    else if constexpr (std::is_same_v<V, bool>)
        return "bool";
    else if constexpr (std::is_same_v<V, std::string>)
        return "string";
    else if constexpr (std::is_same_v<V, Vector3>)
        return "vector";
    else if constexpr (std::is_pointer_v<V>)
        return "object";
    else
        return "value";
}

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// A field stored in a public member.
    template <class M>
    TypeBuilder& field(std::string name, M T::*member) {
        info_.fields_.push_back(
            FieldInfo{std::move(name),
                      [member](Component& c, const Json& j, LoadContext& ctx) {
                          FieldCodec<M>::load(j, static_cast<T&>(c).*member, ctx);
                      },
                      [member](const Component& c) {
                          return FieldCodec<M>::save(static_cast<const T&>(c).*member);
                      },
                      [member](const Component& from, Component& to, const RefRemap& remap) {
                          FieldCodec<M>::copy(static_cast<const T&>(from).*member,
                                              static_cast<T&>(to).*member, remap);
                      }});
        return *this;
    }

    /// A field read and written through accessors (the setter may validate).
    template <class V, class S>
    TypeBuilder& property(std::string name, V (T::*getter)() const, void (T::*setter)(S)) {
        using Value = std::decay_t<V>;
        info_.fields_.push_back(FieldInfo{
            std::move(name),
            [setter](Component& c, const Json& j, LoadContext& ctx) {
                Value value{};
                FieldCodec<Value>::load(j, value, ctx);
                (static_cast<T&>(c).*setter)(value);
            },
            [getter](const Component& c) {
                return FieldCodec<Value>::save((static_cast<const T&>(c).*getter)());
            },
            [getter, setter](const Component& from, Component& to, const RefRemap& remap) {
                Value value{};
                FieldCodec<Value>::copy((static_cast<const T&>(from).*getter)(), value, remap);
                (static_cast<T&>(to).*setter)(value);
            }});
        return *this;
    }

    /// A named operation without argument (messages, delayed calls, bound events).
    TypeBuilder& op(std::string name, void (T::*fn)()) {
        info_.operations_.push_back({std::move(name), [fn](Component& c, const Arg&) {
                                         (static_cast<T&>(c).*fn)();
                                         return std::string();
                                     }});
        return *this;
    }

    /// A named operation with one argument.
    template <class A>
    TypeBuilder& op(std::string name, void (T::*fn)(A)) {
        std::string opName = name;
        info_.operations_.push_back({std::move(name), [fn, opName](Component& c, const Arg& arg) {
                                         std::decay_t<A> value{};
                                         if (!detail::convertArg<A>(arg, value)) {
                                             return opName + " takes " + detail::argTypeName<A>() +
                                                    ", not " + argKindName(arg);
                                         }
                                         (static_cast<T&>(c).*fn)(value);
                                         return std::string();
                                     }});
        return *this;
    }

    /// A routine that can be started and stopped by name.
    TypeBuilder& routine(std::string name, Routine (T::*fn)()) {
        info_.routines_.push_back({std::move(name), [fn](Component& c, const Arg&, std::string&) {
                                       return std::optional<Routine>((static_cast<T&>(c).*fn)());
                                   }});
        return *this;
    }

    template <class A>
    TypeBuilder& routine(std::string name, Routine (T::*fn)(A)) {
        std::string routineName = name;
        info_.routines_.push_back(
            {std::move(name), [fn, routineName](Component& c, const Arg& arg, std::string& error) {
                 std::decay_t<A> value{};
                 if (!detail::convertArg<A>(arg, value)) {
                     error = routineName + " takes " + detail::argTypeName<A>() + ", not " +
                             argKindName(arg);
                     return std::optional<Routine>();
                 }
                 return std::optional<Routine>((static_cast<T&>(c).*fn)(value));
             }});
        return *this;
    }

    /// Sets the factory and tick mask of a freshly made TypeInfo for T.
    static void prepare(TypeInfo& info);

private:
    TypeInfo& info_;
};

namespace detail {

/// Bit mask of the tick entry points that T overrides: `&T::onFrame` names Component's
/// member (and has Component's member type) unless T or a base between declares its own.
template <class T>
constexpr unsigned tickMask() {
    unsigned mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::onFrame), void (Component::*)()>) mask |= 1u << 0;
    if constexpr (!std::is_same_v<decltype(&T::onLateFrame), void (Component::*)()>)
        mask |= 1u << 1;
    if constexpr (!std::is_same_v<decltype(&T::onPhysicsTick), void (Component::*)()>)
        mask |= 1u << 2;
    if constexpr (!std::is_same_v<decltype(&T::onGui), void (Component::*)()>) mask |= 1u << 3;
    return mask;
}

}  // namespace detail

template <class T>
void TypeBuilder<T>::prepare(TypeInfo& info) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.create_ = [] { return std::unique_ptr<Component>(new T()); };
    }
    info.tickMask_ = detail::tickMask<T>();
}

/// Registers T (derived from Base, which must be registered already) under `name`, with the
/// fields of T::describe(TypeBuilder<T>&) when T declares one. Registering twice is harmless.
template <class T, class Base = Component>
TypeInfo& registerType(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    TypeRegistry& registry = TypeRegistry::instance();
    if (const TypeInfo* existing = registry.find<T>()) return const_cast<TypeInfo&>(*existing);
    const TypeInfo* base = std::is_same_v<T, Base> ? nullptr : &registry.of<Base>();
    auto info = std::make_unique<TypeInfo>(std::move(name), std::type_index(typeid(T)), base);
    TypeBuilder<T>::prepare(*info);
    TypeBuilder<T> builder(*info);
    if constexpr (requires(TypeBuilder<T> & b) { T::describe(b); }) T::describe(builder);
    return registry.add(std::move(info));
}

}  // namespace ragbox
