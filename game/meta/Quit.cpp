/*
 * Exposes a single operation that passes the quit request on to the engine.
 */
#include "game/meta/Quit.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void Quit::QuitGame() {
    engine().requestQuit();
}

void Quit::describe(TypeBuilder<Quit>& t) {
    t.op("QuitGame", &Quit::QuitGame);
}

}  // namespace ragbox
