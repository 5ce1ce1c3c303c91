#pragma once
// A head that lays a trail of segments on a random walk: every `spawnTime` seconds it leaves
// a copy of `snakeBit` at its pose, turns by +90°, −90° or not at all about its own up axis
// (one chance in three each) and steps one unit forward. It never turns back onto the cell
// it just left. A missing segment template ends the walk (logged once).
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Snake : public Behaviour {
public:
    /// The template of one segment (required).
    Ref<GameObject> snakeBit;
    /// Seconds of game time between steps.
    float spawnTime = 0.5f;

    void onStart() override;
    /// Lays a segment, turns, steps and schedules the next step ("MoveSnake").
    void MoveSnake();
    static void describe(TypeBuilder<Snake>& t);

private:
    void turnAtRandom();
};

}  // namespace ragbox
