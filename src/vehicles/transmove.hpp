#pragma once
// Flies its object (the carrier helicopter) towards one waypoint at a time: every physics step
// it turns to face the waypoint of `Target` at `currentTarget` and moves along its own forward
// axis. Waypoint 0 is the drop zone, waypoint 1 the way out. The level intro enables it; until
// then the scene keeps it disabled.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class transmove : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> Target;
    int currentTarget = 0;
    float speed = 0.1f;  // metres per second

    static void describe(platform::Describe<transmove>& d);

    void fixedUpdate() override;
};

}  // namespace game
