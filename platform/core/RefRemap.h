#pragma once
// While copying objects, maps each original object and component to its copy so that
// references inside the copy point into the copy.
#include <unordered_map>

#include "platform/core/Ref.h"

namespace ragbox {

class RefRemap {
public:
    void add(const Object& original, Object& copy) { map_[original.id()] = &copy; }
    /// The copy of `original`, or `original` itself when it lies outside the copied tree.
    Object* map(Object* original) const {
        if (!original) return nullptr;
        auto it = map_.find(original->id());
        return it == map_.end() ? original : it->second;
    }
    template <class T>
    Ref<T> map(const Ref<T>& original) const {
        return Ref<T>(static_cast<T*>(map(static_cast<Object*>(original.get()))));
    }

private:
    std::unordered_map<ObjectId, Object*> map_;
};

}  // namespace ragbox
