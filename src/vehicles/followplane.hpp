#pragma once
// Keeps its object high above a target, turned with the target's heading only: the aircraft's
// map camera (1000 m up, looking down), or at the player's car itself (height 0) for a radar
// that should stand where the car is. With `followPlayer` the target is whichever car the
// player drives, taken from the run controller on the first frame.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class followplane : public platform::Component {
public:
    platform::Ref<platform::GameObject> planeTarget;
    bool followPlayer = false;
    float height = 1000;  // metres above the target

    static void describe(platform::Describe<followplane>& d);

    void start() override;
    void lateUpdate() override;
};

}  // namespace game
