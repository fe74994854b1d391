#pragma once
// The second air helper, on every drivable vehicle. Once the level intro hands over (checkAir),
// it keeps the vehicle controller's in-air flag up to date and the in-air sound going while the
// vehicle flies; every frame it also pulls a rising vehicle down and applies its own tilt input
// (which no control sets).
#include "level/air_control.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class AudioSource;
class Rigidbody;
class VehicleController;
}  // namespace platform

namespace game {

class CarRotate : public FlightCheck {
public:
    float speed = 0.1f;
    float rotateangle = 0;
    bool checkAir = false;  // set when the player takes over
    platform::Ref<platform::AudioSource> inAirSound;
    bool inAir = false;     // the controller's in-air flag, as of this frame
    platform::Ref<platform::VehicleController> rcar;
    platform::Ref<platform::Rigidbody> rgbody;

    static void describe(platform::Describe<CarRotate>& d);

    void Rotate(float rot) { rotateangle = rot; }
    void startCheckingAir() override { checkAir = true; }
    // Starts the in-air sound a moment after take-off, if the vehicle is still flying.
    platform::Sequence InAirPlay();

    void start() override;
    void update() override;
};

}  // namespace game
