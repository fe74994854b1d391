#pragma once
// Drives a car along a racing line through the player's driving controls, as a steady player
// would: steers for a point a little way up the line (further at speed), keeps to the line's
// speeds with gas and brake, holds the attitude the line asks for in the air with the tilt
// controls, and backs off when it pushes against something without moving. On a flown line (an
// aircraft's) the tilt climbs and sinks to the line's heights instead, on the ground and aloft.
#include "app/line_tracker.hpp"

namespace platform {
class DrivingControls;
class VehicleController;
}  // namespace platform

namespace app {

class LineDriver {
public:
    static constexpr float kBraking = 5.5f;  // m/s² the speed plan counts on (a car brakes harder)

    explicit LineDriver(LineTracker line) : line_(std::move(line)) {}

    // One frame: reads where the car is and sets the controls; dt is the frame's game time.
    void drive(const platform::VehicleController& car, platform::DrivingControls& controls, float dt);
    // Lets go of every control.
    static void release(platform::DrivingControls& controls);

    [[nodiscard]] const LineTracker& line() const { return line_; }
    // Times the car got stuck and backed off.
    [[nodiscard]] int backOffs() const { return backOffs_; }

private:
    struct Pedals {
        float gas = 0, brake = 0;
    };
    [[nodiscard]] float steering(const platform::VehicleController& car) const;
    [[nodiscard]] Pedals pedals(float forwardKmh, float targetKmh, bool driving, float dt);
    [[nodiscard]] static float pitchUp(const platform::VehicleController& car);  // degrees, nose up
    [[nodiscard]] float tilt(float pitch, float pitchRate) const;
    [[nodiscard]] float flightTilt(const platform::VehicleController& plane, float pitch) const;

    LineTracker line_;
    float speedIntegral_ = 0;  // the gas that holds a steady speed against drag
    float stuckFor_ = 0;       // seconds pushing without moving
    float backingOff_ = 0;     // seconds of reversing left
    int backOffs_ = 0;
    float lastPitch_ = 0;      // degrees, the frame before
    bool wasGrounded_ = true;
};

}  // namespace app
