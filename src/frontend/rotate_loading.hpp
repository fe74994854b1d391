#pragma once
// Spins a loading icon about its local z axis at `speed` degrees per second of real time, so
// it turns the same at any frame rate and while the game is frozen.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class RotateLoading : public platform::Component {
public:
    float speed = -180;  // degrees per second; negative turns clockwise on screen

    static void describe(platform::Describe<RotateLoading>& d);

    void update() override;
};

}  // namespace game
