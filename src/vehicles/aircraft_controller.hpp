#pragma once
// The aircraft the player flies once aboard, with the same controls as a car: gas is the
// engine, brake the wheel brakes (an air brake in flight), steer turns and banks, tilt back and
// forward raise and lower the nose. On the ground it rolls on its wheels like a car (the vehicle
// controller's steering and brakes; the engine pulls instead of the wheels). Flight is kept easy:
// the wings carry the aircraft's weight in proportion to the square of its speed up to all of it
// at `liftSpeed`, turn its flight along its nose, and a released stick levels the wings and the
// nose again. So it climbs only nose up and fast enough, and sinks when slow.
#include "platform/core/object.hpp"
#include "platform/driving/vehicle_controller.hpp"

namespace platform {
class DrivingControls;
}

namespace game {

class AircraftController : public platform::VehicleController {
public:
    float thrust = 8;            // m/s² at full gas
    float cruiseSpeed = 50;      // m/s: where the air's drag eats all the thrust
    float liftSpeed = 26;        // m/s: the wings carry all the weight from here
    float pitchLimit = 14;       // degrees of nose up or down at full tilt
    float bankLimit = 30;        // degrees of bank at full steer
    float turnRate = 22;         // degrees a second of heading at full steer, at flying speed
    float attitudeResponse = 2;  // how fast the attitude follows the stick, per second
    float airBrake = 0.35f;      // share of the speed a second the brake takes in flight

    static void describe(platform::Describe<AircraftController>& d);

    void start() override;
    void fixedUpdate() override;

private:
    void fly(platform::Rigidbody& body);
    [[nodiscard]] float tilt() const;

    platform::Ref<platform::DrivingControls> controls_;
};

}  // namespace game
