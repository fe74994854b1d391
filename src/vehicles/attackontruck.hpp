#pragma once
// An attacker that keeps setting fires: every 4 to 6 s of game time it swings its gun
// (`BigRigGameobject`) to a random heading within 60 degrees either way, and where the gun's line
// of fire meets the terrain (a collider tagged "Terrain"; trigger volumes are seen through) it
// lights a copy of `BonFire`, stood up on the slope it landed on.
#include <random>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/prefab.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class attackontruck : public platform::Component {
public:
    platform::Ref<platform::GameObject> BigRigGameobject;  // aimed along its forward axis
    platform::Prefab BonFire;

    static void describe(platform::Describe<attackontruck>& d);

    platform::Sequence Attack();

    void start() override;

private:
    void fire();

    std::mt19937 random_{20231};  // the same attack every run
};

}  // namespace game
