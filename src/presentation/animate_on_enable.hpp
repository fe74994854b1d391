#pragma once
// Replays the chosen tweens of its object, and its panel's open animation, each time the object
// is enabled (a panel that slides in again every time it is shown).
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class AnimateOnEnable : public platform::Component {
public:
    bool _PositionTween = false;
    bool _RotationTween = false;
    bool _ScaleTween = false;
    bool _ColorTween = false;  // the alpha tween
    bool _PanelTween = false;  // the open/close animation

    static void describe(platform::Describe<AnimateOnEnable>& d);

    void onEnable() override;
};

}  // namespace game
