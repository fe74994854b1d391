#pragma once
// Hides (or destroys) its object a while after it is enabled, in real time, so it goes away on
// time even while the game is frozen.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class DisableMe : public platform::Component {
public:
    bool destroy = false;  // true: destroy the object; false: hide it
    float time = 0;        // seconds of real time after enabling

    static void describe(platform::Describe<DisableMe>& d);

    void onEnable() override;

private:
    platform::Sequence DisableAfterDelay();
};

}  // namespace game
