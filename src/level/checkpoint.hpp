#pragma once
// A checkpoint gate in a layout. The first time the player's car drives through it in a load of
// the level scene it becomes the respawn point: its position and object name go into the run's
// statics, the notice and the cue play, and the designer's events fire. A later checkpoint
// overwrites an earlier one.
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class MeshRenderer;
}  // namespace platform

namespace game {

class UIController;

class checkpoint : public platform::Component {
public:
    platform::Ref<UIController> uicon;  // found in the scene on the first frame when unset
    platform::Ref<platform::MeshRenderer> pole_A, pole_B;  // the gate's posts (decoration)
    platform::Event enteredEvents;

    static void describe(platform::Describe<checkpoint>& d);

    void start() override;
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
