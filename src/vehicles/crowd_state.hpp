#pragma once
// A spectator's mood: on its first frame it tells the animator on its object whether to clap,
// which idle to play ("animID") and whether to celebrate.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class CrowdState : public platform::Component {
public:
    bool Clap = false;
    int ID = 0;
    bool Celeberate = false;

    static void describe(platform::Describe<CrowdState>& d);

    void start() override;
};

}  // namespace game
