/*
 * Looks component types up by C++ type or by name, in two maps that add() fills together. The type
 * map owns each TypeInfo and the name map only points to it. No entry is removed here, so a
 * pointer handed out stays good as long as the registry.
 */
#include "platform/core/TypeRegistry.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeInfo.h"

namespace ragbox {

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

TypeRegistry::TypeRegistry() = default;

const TypeInfo& TypeRegistry::of(std::type_index type) const {
    if (const TypeInfo* info = find(type)) return *info;
    // A miss registers the core types and looks again, so a type that call adds is found on first
    // use.
    registerCoreTypes();
    if (const TypeInfo* info = find(type)) return *info;
    std::fprintf(stderr,
                 "TypeRegistry: component type %s is not registered; call registerType<T>() in "
                 "its module's register function before using it\n",
                 type.name());
    std::abort();
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : byName_) out.push_back(info);
    return out;
}

TypeInfo& TypeRegistry::add(std::unique_ptr<TypeInfo> info) {
    auto it = byType_.find(info->cppType());
    if (it != byType_.end()) return *it->second;
    // Taken before the move below empties `info`; the TypeInfo itself does not move.
    TypeInfo& added = *info;
    byName_[added.name()] = &added;
    byType_.emplace(added.cppType(), std::move(info));
    return added;
}

}  // namespace ragbox
