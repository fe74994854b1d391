#pragma once
// The second air helper on every drivable vehicle. The level intro switches checkAir on when the
// player takes over; the in-air bookkeeping that follows it is added with the air-control work.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class CarRotate : public platform::Component {
public:
    float speed = 0.1f;
    float rotateangle = 0;
    bool checkAir = false;
    bool inAir = false;

    static void describe(platform::Describe<CarRotate>& d);

    void Rotate(float rot) { rotateangle = rot; }
};

}  // namespace game
