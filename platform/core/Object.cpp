/*
 * Ties an id in the shared ObjectTable to the object's lifetime.
 */
#include "platform/core/Object.h"

namespace ragbox {

Object::Object() : id_(ObjectTable::instance().add(this)) {}

Object::~Object() {
    ObjectTable::instance().remove(id_);
}

}  // namespace ragbox
