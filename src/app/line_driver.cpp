#include "app/line_driver.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.hpp"
#include "platform/driving/driving_controls.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/driving/wheel.hpp"
#include "platform/physics/rigidbody.hpp"

namespace app {

using platform::Vec3;

namespace {

constexpr float kGasGain = 0.12f;        // gas per km/h below the target
constexpr float kHoldGain = 0.04f;       // how fast the steady-speed gas builds, per km/h·s
constexpr float kMaxHold = 0.5f;
constexpr float kBrakeMargin = 3;        // km/h over the target before the brake comes on
constexpr float kBrakeGain = 0.15f;
constexpr float kNoBrakeBelow = 5;       // km/h
constexpr float kStuckSpeed = 0.5f;      // m/s
constexpr float kStuckTime = 2;          // seconds pushing at under kStuckSpeed
constexpr float kBackOffTime = 1.5f;     // seconds reversing with the wheels turned the other way
constexpr float kTiltAttitude = 40;     // degrees nose down that a line tilt of 1 asks for in the air
constexpr float kTiltPerDegree = 1.0f / 15;  // tilt held per degree off that attitude...
constexpr float kTiltPerDegreeRate = 0.043f; // ...and per degree a second it is turning away (damping)
// Flying: the nose is raised a degree per metre the line lies above a point this far ahead, less
// per m/s already climbing, within a gentle climb and dive.
constexpr float kHeightLookAhead = 40;
constexpr float kPitchPerMetre = 1;
constexpr float kPitchPerClimb = 1.5f;
constexpr float kMostClimb = 12;  // degrees, nose up
constexpr float kMostDive = 6;    // degrees, nose down: a gentle touch-down
constexpr float kFlightTiltPerDegree = 0.25f;  // an aircraft's nose follows the stick, with no swing to damp

bool anyWheelGrounded(const platform::VehicleController& car) {
    for (const platform::Wheel* w : car.wheels())
        if (w && w->isGrounded()) return true;
    return false;
}

// Front axle to rear axle; a typical car's when the wheels are not all there.
float wheelbase(const platform::VehicleController& car) {
    const auto w = car.wheels();
    if (!w[0] || !w[1] || !w[2] || !w[3]) return 2.7f;
    const Vec3 front = (w[0]->transform().position() + w[1]->transform().position()) * 0.5f;
    const Vec3 rear = (w[2]->transform().position() + w[3]->transform().position()) * 0.5f;
    return std::max(1.0f, glm::length(front - rear));
}

}  // namespace

void LineDriver::drive(const platform::VehicleController& car, platform::DrivingControls& controls, float dt) {
    line_.track(car.transform().position());
    const bool grounded = anyWheelGrounded(car);
    const float forwardKmh = car.forwardSpeed() * 3.6f;
    // Past the end of the line the run is over: come to a stop and stay there.
    const float target = line_.finished() ? 0 : line_.targetSpeed(kBraking);

    float steer = steering(car);
    // An aircraft's engine pulls in the air too: its steady-speed gas builds there as well.
    Pedals p = pedals(forwardKmh, target, grounded || line_.flown(), dt);
    if (backingOff_ > 0) {
        backingOff_ -= dt;
        p = {0, 1};  // a brake held at a standstill is reverse
        steer = -steer;
    } else if (grounded && p.gas > 0.5f && std::abs(car.forwardSpeed()) < kStuckSpeed) {
        stuckFor_ += dt;
        if (stuckFor_ >= kStuckTime) {
            stuckFor_ = 0;
            backingOff_ = kBackOffTime;
            ++backOffs_;
        }
    } else {
        stuckFor_ = 0;
    }

    const float pitch = pitchUp(car);
    const float pitchRate = dt > 0 && grounded == wasGrounded_ ? (pitch - lastPitch_) / dt : 0;
    lastPitch_ = pitch;
    wasGrounded_ = grounded;
    const float tiltValue = line_.flown() ? flightTilt(car, pitch) : grounded ? 0 : tilt(pitch, pitchRate);
    controls.setGas(p.gas);
    controls.setBrake(p.brake);
    controls.setSteerRight(std::max(0.0f, steer));
    controls.setSteerLeft(std::max(0.0f, -steer));
    controls.setHandbrake(0);
    controls.setTiltForward(std::max(0.0f, tiltValue));
    controls.setTiltBack(std::max(0.0f, -tiltValue));
}

void LineDriver::release(platform::DrivingControls& controls) {
    controls.setGas(0);
    controls.setBrake(0);
    controls.setSteerLeft(0);
    controls.setSteerRight(0);
    controls.setHandbrake(0);
    controls.setTiltForward(0);
    controls.setTiltBack(0);
}

// Pure pursuit: the wheel angle whose arc runs through a point up the line, as a share of the
// lock the car has at its speed.
float LineDriver::steering(const platform::VehicleController& car) const {
    const float speed = std::abs(car.forwardSpeed());
    const float lookAhead = std::clamp(5 + 0.45f * speed, 6.0f, 30.0f);
    const Vec3 local = car.transform().inverseTransformPoint(line_.pointAhead(lookAhead));
    const float distance = std::max(1.0f, std::hypot(local.x, local.z));
    const float alpha = std::atan2(local.x, local.z);
    const float wheelAngle = std::atan(2 * wheelbase(car) * std::sin(alpha) / distance) * platform::kRadToDeg;
    const float lock = platform::lerp(car.maxSteerAngle, car.highSpeedSteerAngle,
                                      platform::clamp01(car.speed() / std::max(1.0f, car.topSpeed)));
    return std::clamp(wheelAngle / std::max(1.0f, lock), -1.0f, 1.0f);
}

LineDriver::Pedals LineDriver::pedals(float forwardKmh, float targetKmh, bool driving, float dt) {
    const float error = targetKmh - forwardKmh;
    if (driving) speedIntegral_ = std::clamp(speedIntegral_ + kHoldGain * error * dt, 0.0f, kMaxHold);
    Pedals p;
    p.gas = std::clamp(kGasGain * error + speedIntegral_, 0.0f, 1.0f);
    // No brake near a standstill (under 1 m/s a held brake is reverse): the car's own
    // parking brake holds it once both pedals are up.
    if (error < -kBrakeMargin && forwardKmh > kNoBrakeBelow) {
        p.gas = 0;
        p.brake = std::clamp(-(error + kBrakeMargin) * kBrakeGain, 0.0f, 1.0f);
    }
    if (targetKmh <= 0) p.gas = 0;
    return p;
}

float LineDriver::pitchUp(const platform::VehicleController& car) {
    return std::asin(std::clamp(car.transform().forward().y, -1.0f, 1.0f)) * platform::kRadToDeg;
}

// Holds the attitude the line asks for after its last point (level, or the nose down to meet a
// landing ramp): more tilt the further off it the car is, less while it is already coming back.
float LineDriver::tilt(float pitch, float pitchRate) const {
    const float wanted = -line_.behind().tilt * kTiltAttitude;
    return std::clamp((pitch - wanted) * kTiltPerDegree + pitchRate * kTiltPerDegreeRate, -1.0f, 1.0f);
}

// Climbs or sinks towards the line's height a little way ahead, easing the nose back as the climb
// or sink comes up to what closing that height needs.
float LineDriver::flightTilt(const platform::VehicleController& plane, float pitch) const {
    const float above = line_.pointAhead(kHeightLookAhead).y - plane.transform().position().y;
    const platform::Rigidbody* body = plane.body();
    const float climb = body ? body->velocity().y : 0;
    const float wanted = std::clamp(kPitchPerMetre * above - kPitchPerClimb * climb, -kMostDive, kMostClimb);
    return std::clamp((pitch - wanted) * kFlightTiltPerDegree, -1.0f, 1.0f);
}

}  // namespace app
