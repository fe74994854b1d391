#pragma once
// Switches off the animation state machine of its own object, for an animation event or a
// control wired in the scene: the last pose stays and nothing plays any more.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class disableAfterAnim : public platform::Component {
public:
    static void describe(platform::Describe<disableAfterAnim>& d);

    void DisableAnimator();
};

}  // namespace game
