#pragma once
// Plays the open/close animation of its own panel on request (the loading screens call it).
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class PlayUIAnim : public platform::Component {
public:
    static void describe(platform::Describe<PlayUIAnim>& d);

    // Opens the panel when it is closed, closes it when it is open.
    void PlayAnim();
};

}  // namespace game
