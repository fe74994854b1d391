#pragma once
// The drop zone of the level opening: a trigger volume that the carrier helicopter flies into.
// On its arrival the helicopter stops and hovers, every vehicle is let go to fall to the track,
// and a second later the helicopter heads for its way out at speed and the zone hides itself.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class GameManagerScript;

class helcopterlanding : public platform::Component {
public:
    platform::Ref<GameManagerScript> gm;   // the level run controller, found on the first frame
    platform::Ref<platform::GameObject> g; // the helicopter last seen entering

    static void describe(platform::Describe<helcopterlanding>& d);

    // Sends the helicopter on to its way out; called 1 s after the drop.
    void MoveHeli();

    void start() override;
    void onTriggerEnter(platform::Collider& other) override;

private:
    void fallFromRest() const;
};

}  // namespace game
