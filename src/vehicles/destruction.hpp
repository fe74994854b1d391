#pragma once
// Removes its object DestroyTime seconds of game time after it is enabled (0: at the end of
// that frame): debris, one-shot effects.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class Destruction : public platform::Component {
public:
    float DestroyTime = 0;

    static void describe(platform::Describe<Destruction>& d);

    void onEnable() override;
};

}  // namespace game
