#pragma once
// The way aboard the aircraft: a volume beside its door. When the player's car stops in it the
// driver climbs in: the car is put away inside the aircraft (it rides along, out of sight), the
// driving controls fly the aircraft from then on, its engine starts, and its follow camera and map
// come on.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class AircraftController;

class PlaneBoarding : public platform::Component {
public:
    static constexpr float kBoardingSpeed = 3;  // m/s: the car must (almost) stop at the door

    platform::Ref<AircraftController> aircraft;
    platform::Ref<platform::GameObject> followCamera;  // switched on aboard
    platform::Ref<platform::GameObject> mapCamera;     // switched on aboard
    bool boarded = false;

    static void describe(platform::Describe<PlaneBoarding>& d);

    void onTriggerStay(platform::Collider& other) override;

private:
    void board(platform::GameObject& car);
};

}  // namespace game
