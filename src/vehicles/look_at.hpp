#pragma once
// Keeps its object turned towards one of its targets on the horizontal plane (it turns about
// the vertical only): an enemy's health bar facing the camera, a gun following a car.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class LookAt : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> target;
    int i = 0;  // the one faced; nothing happens while it is not a valid index

    static void describe(platform::Describe<LookAt>& d);

    void update() override;
};

}  // namespace game
