#pragma once
#include <exception>

#include "platform/core/Component.h"
#include "platform/core/TickList.h"

namespace ragbox {

template <class Report>
void TickList::run(Report&& report) {
    ++running_;
    size_t count = items_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = items_[i];
        if (!c || !c->started()) continue;
        try {
            call(*c);
        } catch (const std::exception& e) {
            report(*c, e.what());
        }
    }
    if (--running_ == 0) compact();
}

}  // namespace ragbox
