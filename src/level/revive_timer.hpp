#pragma once
// The revive offer's countdown. It starts when its object is enabled (the offer opens) and runs
// on real time, since the game is frozen under the offer: `time` + 1 seconds to press the
// revive button, then the button stops working, the offer hides, the interstitial and banner at
// OnFailure are asked for, and the level-failed panel shows.
//
// Its object must stay active when the offer's inner part (`revivePanel`) hides, or the
// countdown would die with it before showing the fail panel.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace game {

class ReviveTimer : public platform::Component {
public:
    int time = 5;                               // seconds left; 0 or less: the offer has expired
    platform::Ref<platform::Text> timeText;     // the label on this object, taken when enabled
    platform::Ref<platform::Button> reviveButton;
    platform::Ref<platform::GameObject> revivePanel;
    platform::Ref<platform::GameObject> failPanel;

    static void describe(platform::Describe<ReviveTimer>& d);

    platform::Sequence Timer();

    void onEnable() override;

private:
    void showTime();
};

}  // namespace game
