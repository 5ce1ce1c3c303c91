#pragma once
// Every component type known to the engine, by C++ type and by name. Types are added with
// registerType<T, Base>() (TypeBuilder.h), usually from a module's register function.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ragbox {

class TypeInfo;

class TypeRegistry {
public:
    static TypeRegistry& instance();

    /// The registered type of `T`; asserts (with the type's name) when it was never registered.
    template <class T>
    const TypeInfo& of() const {
        return of(std::type_index(typeid(T)));
    }
    template <class T>
    const TypeInfo* find() const {
        return find(std::type_index(typeid(T)));
    }
    const TypeInfo& of(std::type_index type) const;
    const TypeInfo* find(std::type_index type) const;
    const TypeInfo* find(std::string_view name) const;
    /// Every registered type, ordered by name.
    std::vector<const TypeInfo*> all() const;

    /// Adds a type; an existing registration of the same C++ type is returned instead.
    TypeInfo& add(std::unique_ptr<TypeInfo> info);

private:
    TypeRegistry();
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
};

}  // namespace ragbox
