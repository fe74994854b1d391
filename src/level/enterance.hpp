#pragma once
// A gate that swings open while the player's car is inside its volume: entering plays every
// leaf's rotation tween forward, leaving plays them back, so the gate closes behind the car
// (or in front of it, when it backs out).
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class Enterance : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> enterancegate;  // leaves, each with a rotation tween

    static void describe(platform::Describe<Enterance>& d);

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

private:
    void swing(bool open);
};

}  // namespace game
