#pragma once
// Starts its object's position and scale tweens afresh from their start values every time the
// object is enabled, however far they had gone before.
#include "platform/core/component.hpp"

namespace game {

class PlayTween : public platform::Component {
public:
    void onEnable() override;
};

}  // namespace game
