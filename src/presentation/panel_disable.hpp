#pragma once
// Hides its panel `time` seconds of game time after it is enabled: a notice that stays up while
// the game is frozen and goes once play runs on.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class PanelDisable : public platform::Component {
public:
    float time = 2;  // seconds of game time after enabling

    static void describe(platform::Describe<PanelDisable>& d);

    void onEnable() override;
    void DisableNow();
};

}  // namespace game
