/*
 * Start launches a countdown that ends by destroying the whole object, while each update adds one
 * frame's share of slide and spin. The two run independently, so the countdown goes on even with
 * both motions switched off.
 */
#include "vehicles/move_me.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

namespace {
constexpr float kLifetime = 4;  // seconds of game time from the first frame
}

void MoveMe::describe(platform::Describe<MoveMe>& d) {
    d.field("translate", &MoveMe::translate)
        .field("translation", &MoveMe::translation)
        .field("direction", &MoveMe::direction)
        .field("rotate", &MoveMe::rotate)
        .field("rotation", &MoveMe::rotation)
        .sequence("waitfordelay", &MoveMe::waitfordelay);
}

SKYRAMP_COMPONENT(MoveMe)

void MoveMe::start() { startSequence(waitfordelay()); }

platform::Sequence MoveMe::waitfordelay() {
    co_await platform::wait(kLifetime);
    platform::destroy(gameObject());
}

void MoveMe::update() {
    const platform::Time& t = platform::time();
    if (t.timeScale != 1) return;
    const float dt = t.deltaTime;
    // With translation.z 10, direction -1 and a 0.02 s frame the step along z is -0.2; x and y
    // ignore direction.
    if (translate) transform().translate({translation.x * dt, translation.y * dt, translation.z * direction * dt});
    if (rotate) transform().rotate(rotation * dt);
}

}  // namespace game
