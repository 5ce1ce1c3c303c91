#pragma once
// The table behind every Object's id: weak references look their target up here, so a
// destroyed object is detected in O(1) by its slot's generation.
#include <cstdint>
#include <functional>
#include <vector>

namespace ragbox {

class Object;

/// Index into the object table plus the generation of that slot; generation 0 is null.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool isNull() const { return generation == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

/// Maps ids to live objects. Slots are reused with a bumped generation so stale ids miss.
class ObjectTable {
public:
    static ObjectTable& instance();

    ObjectId add(Object* object);
    /// Frees the slot of the live object `id`. Any other id (null, stale, never handed out)
    /// is refused with std::invalid_argument and the table is left as it was: freeing a slot
    /// twice would hand it to two objects at once.
    void remove(ObjectId id);
    /// The live object for `id`, or null if it was destroyed (or `id` is null).
    Object* lookup(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    size_t liveCount() const { return slots_.size() - 1 - free_.size(); }

private:
    ObjectTable();
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace ragbox

template <>
struct std::hash<ragbox::ObjectId> {
    size_t operator()(const ragbox::ObjectId& id) const noexcept {
        const uint64_t both = (static_cast<uint64_t>(id.generation) << 32) ^ id.index;
        // size_t is 32 bits in WebAssembly: there both halves are folded by the library's hash.
        if constexpr (sizeof(size_t) >= sizeof(uint64_t))
            return static_cast<size_t>(both);
        else
            return std::hash<uint64_t>{}(both);
    }
};
