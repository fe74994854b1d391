#pragma once
// A press-and-hold arrow of the showroom's card strip: while the pointer holds it down, it asks
// the showroom every frame for the page it shows (Right: the second page, else the first).
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class CarSelectionController;

class ButtonHold : public platform::Component {
public:
    bool Right = false;
    bool ispressed = false;  // the pointer is down on this arrow's button

    static void describe(platform::Describe<ButtonHold>& d);

    void update() override;

private:
    platform::Ref<CarSelectionController> showroom_;
};

}  // namespace game
