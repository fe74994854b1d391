#include "vehicles/aircraft_controller.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/driving/driving_controls.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"

namespace game {

using platform::Vec3;

namespace {

// An Euler angle as -180..180.
float signedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// Below this forward speed the stick does nothing: a parked or taxiing aircraft sits on its wheels.
constexpr float kStickSpeed = 12;
// How fast the wings turn the flight along the nose, per second, with all the weight on them.
constexpr float kWingGrip = 3;

}  // namespace

void AircraftController::describe(platform::Describe<AircraftController>& d) {
    d.base<platform::VehicleController>();
    d.field("thrust", &AircraftController::thrust)
        .field("cruiseSpeed", &AircraftController::cruiseSpeed)
        .field("liftSpeed", &AircraftController::liftSpeed)
        .field("pitchLimit", &AircraftController::pitchLimit)
        .field("bankLimit", &AircraftController::bankLimit)
        .field("turnRate", &AircraftController::turnRate)
        .field("attitudeResponse", &AircraftController::attitudeResponse)
        .field("airBrake", &AircraftController::airBrake);
}

SKYRAMP_COMPONENT(AircraftController)

void AircraftController::start() {
    VehicleController::start();
    controls_ = platform::findObjectOfType<platform::DrivingControls>(true);
}

float AircraftController::tilt() const {
    const platform::DrivingControls* c = controls_.get();
    return c && c->drivenVehicle() == this ? c->tilt() : 0.0f;
}

void AircraftController::fixedUpdate() {
    VehicleController::fixedUpdate();  // wheels, brakes and steering on the ground
    if (platform::Rigidbody* rb = body(); rb && !rb->isSleeping()) fly(*rb);
}

void AircraftController::fly(platform::Rigidbody& body) {
    const platform::Transform& t = transform();
    const Vec3 forward = t.forward();
    const Vec3 v = body.velocity();
    const float speed = glm::length(v);
    const float along = glm::dot(v, forward);
    const float mass = body.mass();
    const float throttle = canControl ? std::clamp(throttleInput, 0.0f, 1.0f) : 0;
    const float brake = canControl ? std::clamp(brakeInput, 0.0f, 1.0f) : 0;
    const float steer = canControl ? std::clamp(steerInput, -1.0f, 1.0f) : 0;

    // Engine and air: full gas settles at cruise speed.
    const float drag = thrust / (cruiseSpeed * cruiseSpeed);
    Vec3 force = forward * (thrust * throttle * mass) - v * (speed * drag * mass);
    if (isInAir) force -= v * (airBrake * brake * mass);
    // The wings: lift against gravity and a pull of the flight onto the nose.
    const float carried = std::min(1.0f, along > 0 ? (along / liftSpeed) * (along / liftSpeed) : 0.0f);
    force += -platform::Physics::gravity() * (mass * carried);
    force += (forward * speed - v) * (kWingGrip * carried * mass);
    body.addForce(force);

    if (along < kStickSpeed && !isInAir) return;
    // The stick: nose and wings ease towards where it points, level when it is let go. On the
    // wheels the wings stay level and the nose may only come up (for the take-off).
    const Vec3 euler = t.eulerAngles();
    float wantedPitch = tilt() * pitchLimit;  // tilt back (negative) lifts the nose
    if (!isInAir) wantedPitch = std::min(wantedPitch, 0.0f);
    const float wantedRoll = isInAir ? -steer * bankLimit : 0.0f;
    const float pitchRate = (wantedPitch - signedAngle(euler.x)) * attitudeResponse;
    const float rollRate = (wantedRoll - signedAngle(euler.z)) * attitudeResponse;
    if (!isInAir && wantedPitch == 0) return;  // rolling: the wheels hold it
    const float yawRate = isInAir ? steer * turnRate * carried : 0.0f;
    const Vec3 local = Vec3(pitchRate, 0, rollRate) * platform::kDegToRad;
    body.setAngularVelocity(t.rotation() * local + Vec3(0, yawRate * platform::kDegToRad, 0));
}

}  // namespace game
