/*
 * Keeps components in a vector while each component stores its own index per tick kind, so adding
 * twice is ignored and removal needs no search. A negative slot means the component is not listed.
 */
#include "platform/core/TickList.h"

#include "platform/core/Component.h"

namespace ragbox {

void TickList::add(Component& component) {
    int& slot = component.tickSlots_[static_cast<int>(kind_)];
    if (slot >= 0) return;
    slot = static_cast<int>(items_.size());
    items_.push_back(&component);
}

void TickList::remove(Component& component) {
    int& slot = component.tickSlots_[static_cast<int>(kind_)];
    if (slot < 0) return;
    items_[slot] = nullptr;
    slot = -1;
    ++holes_;
    // While running_ is non-zero the entries must keep their positions, so the hole stays until a
    // later compact.
    if (running_ == 0) compact();
}

void TickList::call(Component& component) {
    switch (kind_) {
        case TickKind::Frame:
            component.onFrame();
            break;
        case TickKind::LateFrame:
            component.onLateFrame();
            break;
        case TickKind::PhysicsTick:
            component.onPhysicsTick();
            break;
        case TickKind::Gui:
            component.onGui();
            break;
    }
}

void TickList::compact() {
    if (holes_ == 0) return;
    size_t out = 0;
    for (Component* c : items_) {
        if (!c) continue;
        // Survivors move down in order, so their stored slots must follow or a later remove would
        // clear the wrong entry.
        c->tickSlots_[static_cast<int>(kind_)] = static_cast<int>(out);
        items_[out++] = c;
    }
    items_.resize(out);
    holes_ = 0;
}

}  // namespace ragbox
