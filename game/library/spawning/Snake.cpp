/*
 * Runs the walk as a chain of delayed calls, each step queuing the next, with the first one
 * spawnTime after the start step.
 */
#include "game/library/spawning/Snake.h"

#include "game/library/spawning/ReportMissing.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void Snake::onStart() {
    invoke("MoveSnake", spawnTime);
}

void Snake::MoveSnake() {
    reportMissing(*this, [this] {
        spawn(require(snakeBit, "snakeBit"), transform().position(), transform().rotation());
        turnAtRandom();
        // The forward axis is read after the turn, so the step follows the new heading.
        transform().setPosition(transform().position() + transform().forward());
        // Queued last inside the guarded step, so a missing template skips it and the chain ends.
        invoke("MoveSnake", spawnTime);
    });
}

void Snake::turnAtRandom() {
    int r = random().range(0, 3);
    if (r == 1)
        transform().rotate(axis::up, 90, Space::Self);
    else if (r == 2)
        transform().rotate(axis::up, -90, Space::Self);
}

void Snake::describe(TypeBuilder<Snake>& t) {
    t.field("snakeBit", &Snake::snakeBit)
        .field("spawnTime", &Snake::spawnTime)
        .op("MoveSnake", &Snake::MoveSnake);
}

}  // namespace ragbox
