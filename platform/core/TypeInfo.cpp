/*
 * Answers lookups over a component type's own tables and those of its bases by walking the base_
 * chain from the type itself upwards. Results point into the TypeInfo's own vectors, so they hold
 * only while those vectors are left unchanged.
 */
#include "platform/core/TypeInfo.h"

namespace ragbox {

TypeInfo::TypeInfo(std::string name, std::type_index cppType, const TypeInfo* base)
    : name_(std::move(name)), cppType_(cppType), base_(base) {}

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        // Types are compared by address, so both must be the registered objects; a type counts as
        // being itself.
        if (t == &other) return true;
    }
    return false;
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        // The nearest type wins: a field redeclared under a base's name hides the base's here,
        // though allFields() lists both.
        for (const FieldInfo& f : t->fields_) {
            if (f.name == name) return &f;
        }
    }
    return nullptr;
}

const OperationInfo* TypeInfo::findOperation(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        for (const OperationInfo& op : t->operations_) {
            if (op.name == name) return &op;
        }
    }
    return nullptr;
}

const RoutineInfo* TypeInfo::findRoutine(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        for (const RoutineInfo& r : t->routines_) {
            if (r.name == name) return &r;
        }
    }
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
    std::vector<const FieldInfo*> out;
    if (base_) out = base_->allFields();
    for (const FieldInfo& f : fields_) out.push_back(&f);
    return out;
}

}  // namespace ragbox
