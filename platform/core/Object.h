#pragma once
// Everything that can be destroyed while referenced (scene objects and components) is an
// Object with a generation-counted id, so weak references detect destruction in O(1).
#include "platform/core/ObjectTable.h"

namespace ragbox {

/// Base of scene objects and components: registers itself in the object table for its life.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};

}  // namespace ragbox
