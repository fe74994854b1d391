#pragma once
// Spins its object about its own axes: (rotateFactorX, rotateFactorY, rotateFactorZ) x speed
// degrees per second of game time.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class planetRotate : public platform::Component {
public:
    float rotateFactorX = 0;
    float rotateFactorY = 0;
    int rotateFactorZ = 0;
    float speed = 0.1f;

    static void describe(platform::Describe<planetRotate>& d);

    void update() override;
};

}  // namespace game
