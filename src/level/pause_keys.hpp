#pragma once
// The pause button's keys: Escape (the device's back key, a pad's B or Back) and a pad's Start
// pause the level while it is being played, as the on-screen button does, and take the pause
// panel away again. On the level scene's panel controller.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class PauseKeys : public platform::Component {
public:
    static void describe(platform::Describe<PauseKeys>& d);

    void update() override;
};

}  // namespace game
