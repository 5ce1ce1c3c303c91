/*
 * Registers the game's types before `App::main` runs, whose result becomes the exit code.
 */
#include "game/GameTypes.h"
#include "platform/app/App.h"

int main(int argc, char** argv) {
    ragbox::registerGameTypes();
    return ragbox::App::main(argc, argv);
}
