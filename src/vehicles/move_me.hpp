#pragma once
// A hurdle that has just been passed is knocked away: once switched on (by the car's
// HealthScript, when the car leaves the hurdle's volume) it slides and spins at fixed rates,
// in its own axes, and is gone 4 s of game time later. It moves only at normal speed: paused
// or slowed play holds it still (the 4 s still run out on game time).
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class MoveMe : public platform::Component {
public:
    bool translate = false;
    platform::Vec3 translation{0, 0, 0};  // units per second, own axes
    float direction = 1;                   // multiplies the z of the slide only
    bool rotate = false;
    platform::Vec3 rotation{0, 0, 0};      // degrees per second about the own axes

    static void describe(platform::Describe<MoveMe>& d);

    platform::Sequence waitfordelay();

    void start() override;
    void update() override;
};

}  // namespace game
