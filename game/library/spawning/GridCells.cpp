/*
 * Tests a cell's indices against the first and last index of each axis to tell outer cells from
 * inner ones.
 */
#include "game/library/spawning/GridCells.h"

namespace ragbox {

bool GridCells::onBoundary(int i, int j, int k, int countX, int countY, int countZ) {
    return i == 0 || j == 0 || k == 0 || i == countX - 1 || j == countY - 1 || k == countZ - 1;
}

}  // namespace ragbox
