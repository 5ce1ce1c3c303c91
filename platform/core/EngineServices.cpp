/*
 * Keeps one engine's services in a vector for order and in a type index for lookup, so that
 * adding, replacing, per-frame start and teardown agree on one order.
 */
#include "platform/core/EngineServices.h"

#include <stdexcept>

namespace ragbox {

EngineServices::~EngineServices() {
    while (!services_.empty()) services_.pop_back();
}

void EngineServices::frameStarted(const Time& time) {
    for (auto& service : services_) service->frameStarted(time);
}

EngineService& EngineServices::add(std::type_index type, std::unique_ptr<EngineService> service) {
    if (!service) throw std::invalid_argument("an engine service cannot be null");
    // Taken before the move below empties `service`; the index and the caller both need it.
    EngineService& added = *service;
    auto it = index_.find(type);
    if (it == index_.end()) {
        services_.push_back(std::move(service));
    } else {
        // The replacement keeps the old one's place, so the frame-start order stays as made.
        for (auto& slot : services_) {
            if (slot.get() == it->second) slot = std::move(service);
        }
    }
    index_[type] = &added;
    return added;
}

}  // namespace ragbox
