/*
 * Moves an object each frame by a random step plus horizontal input, both scaled by speed and
 * frame time.
 */
#include "CoreFixture.h"
#include "platform/input/Input.h"
#include "platform/math/VectorMath.h"

namespace ragbox::test {

void Wanderer::onFrame() {
    Vector3 step = random().onUnitSphere() * speed * time().deltaTime();
    step.x += input().getAxisRaw("Horizontal") * speed * time().deltaTime();
    transform().translate(step, Space::World);
}

}  // namespace ragbox::test
