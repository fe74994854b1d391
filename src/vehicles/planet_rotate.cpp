/*
 * Adds a small turn every frame; the three factors share one speed, so a speed of 0 stops the spin
 * on all axes.
 */
#include "vehicles/planet_rotate.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void planetRotate::describe(platform::Describe<planetRotate>& d) {
    d.field("rotateFactorX", &planetRotate::rotateFactorX)
        .field("rotateFactorY", &planetRotate::rotateFactorY)
        .field("rotateFactorZ", &planetRotate::rotateFactorZ)
        .field("speed", &planetRotate::speed);
}

SKYRAMP_COMPONENT(planetRotate)

void planetRotate::update() {
    // A factor of 30 at the default speed 0.1 gives 3 degrees a second, or 0.06 degrees in a 0.02
    // s frame.
    const float step = speed * platform::time().deltaTime;
    transform().rotate({rotateFactorX * step, rotateFactorY * step, float(rotateFactorZ) * step});
}

}  // namespace game
