/*
 * Moves its object forward each frame and destroys it by a clock that ignores the game's time
 * scale.
 */
#include "vehicles/bullet.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

namespace {
constexpr double kLifetime = 2;  // real seconds
}

void Bullet::describe(platform::Describe<Bullet>& d) { d.field("speed", &Bullet::speed); }

SKYRAMP_COMPONENT(Bullet)

void Bullet::start() { startTime = platform::time().realtimeSinceStartup; }

void Bullet::update() {
    if (platform::time().realtimeSinceStartup - startTime >= kLifetime) {
        platform::destroy(gameObject());
        return;
    }
    // A local step, so it follows the bullet's own heading: 80 m/s over 0.02 s gives 1.6 m.
    transform().translate({0, 0, speed * platform::time().deltaTime});
}

}  // namespace game
