#pragma once
// A part of the running game that a layer above the core provides (the input facade, the
// settings store) and the engine owns for the whole run. The core knows services only
// through this base, so it never includes the layers that define them.
namespace ragbox {

class Time;

class EngineService {
public:
    EngineService() = default;
    EngineService(const EngineService&) = delete;
    EngineService& operator=(const EngineService&) = delete;
    virtual ~EngineService() = default;

    /// The frame's first step, before every module and tick (the input is fixed here).
    virtual void frameStarted(const Time&) {}
};

}  // namespace ragbox
