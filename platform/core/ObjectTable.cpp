/*
 * Issues ids for live objects from a vector of slots and a stack of freed indices. add() takes the
 * most recently freed slot before it grows the vector, and remove() makes the old id stale before
 * the slot can be reused.
 */
#include "platform/core/ObjectTable.h"

#include <stdexcept>
#include <string>

namespace ragbox {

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
    if (lookup(id) == nullptr) {
        throw std::invalid_argument("ObjectTable::remove: id " + std::to_string(id.index) + "/" +
                                    std::to_string(id.generation) + " is not a live object");
    }
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    // Wraps to 1 because generation 0 means null. A slot first issued as 1/1 is next issued as
    // 1/2.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    free_.push_back(id.index);
}

}  // namespace ragbox
