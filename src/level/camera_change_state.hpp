#pragma once
// A trigger volume that fires the designer's camera events (side pose, depth, height) every time
// the player's car enters it.
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class UIController;

class cameraChangeState : public platform::Component {
public:
    platform::Ref<UIController> uicon;  // found in the scene on the first frame when unset
    platform::Event enteredEvents;

    static void describe(platform::Describe<cameraChangeState>& d);

    void start() override;
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
