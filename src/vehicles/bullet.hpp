#pragma once
// A short-lived projectile: it flies along its own forward axis at `speed` and is gone 2 s of
// real time after its first frame, paused or not (a frozen game holds it where it is).
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class Bullet : public platform::Component {
public:
    double startTime = 0;  // real time at its first frame
    float speed = 80;      // metres a second

    static void describe(platform::Describe<Bullet>& d);

    void start() override;
    void update() override;
};

}  // namespace game
