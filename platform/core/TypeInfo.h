#pragma once
// What the engine knows of a component type: its name, base, fields, named operations and
// routines, and which entry points it overrides. One declaration (the type's describe())
// serves scene loading, copying, messages, delayed calls, events and state dumps.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Arg.h"
#include "platform/core/Component.h"
#include "platform/core/JsonFwd.h"
#include "platform/core/Routine.h"

namespace ragbox {

class LoadContext;
class RefRemap;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&)> load;
    std::function<Json(const Component&)> save;
    std::function<void(const Component& from, Component& to, const RefRemap&)> copy;
};

struct OperationInfo {
    std::string name;
    /// Calls the operation; returns an error text (argument of the wrong kind) or empty.
    std::function<std::string(Component&, const Arg&)> call;
};

struct RoutineInfo {
    std::string name;
    /// Makes the routine; sets the error text and returns nothing on a wrong argument.
    std::function<std::optional<Routine>(Component&, const Arg&, std::string& error)> make;
};

/// Entry points that have per-scene tick lists.
enum class TickKind { Frame = 0, LateFrame = 1, PhysicsTick = 2, Gui = 3 };
inline constexpr int kTickKindCount = 4;

class TypeInfo {
public:
    TypeInfo(std::string name, std::type_index cppType, const TypeInfo* base);

    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    std::type_index cppType() const { return cppType_; }
    bool isA(const TypeInfo& other) const;
    bool abstract() const { return !create_; }
    std::unique_ptr<Component> create() const { return create_ ? create_() : nullptr; }

    /// Field, operation or routine by name, searching this type then its bases.
    const FieldInfo* findField(std::string_view name) const;
    const OperationInfo* findOperation(std::string_view name) const;
    const RoutineInfo* findRoutine(std::string_view name) const;
    /// Every field, base type's first, in declaration order.
    std::vector<const FieldInfo*> allFields() const;
    bool ticks(TickKind kind) const { return (tickMask_ >> static_cast<int>(kind)) & 1; }

private:
    template <class T>
    friend class TypeBuilder;

    std::string name_;
    std::type_index cppType_;
    const TypeInfo* base_;
    std::function<std::unique_ptr<Component>()> create_;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
    std::vector<RoutineInfo> routines_;
    unsigned tickMask_ = 0;
};

}  // namespace ragbox
