/*
 * Hands out ids made of a slot index and a generation, and retires them when their object is
 * destroyed. Freed slots are reused, last freed first, and the changed generation makes older ids
 * miss.
 */
#include "platform/core/Object.h"

#include <cassert>

namespace ragbox {

Object::Object() : id_(ObjectTable::instance().add(this)) {}

Object::~Object() { ObjectTable::instance().remove(id_); }

ObjectTable& ObjectTable::instance() {
    static ObjectTable table;
    return table;
}

// Slot 0 is never handed out so that a zero id is always null.
ObjectTable::ObjectTable() : slots_(1) {}

ObjectId ObjectTable::add(Object* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void ObjectTable::remove(ObjectId id) {
    assert(lookup(id) != nullptr && "ObjectTable::remove: id is not live");
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    // Id {5, 1} stops matching once slot 5 moves to generation 2. The wrap goes to 1 because
    // generation 0 means null.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    free_.push_back(id.index);
}

}  // namespace ragbox
