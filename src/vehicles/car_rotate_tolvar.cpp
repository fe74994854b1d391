/*
 * Steers a flying car's pitch in the physics step: by the tilt input when there is one, otherwise
 * by levelling it. Time spent levelling also arms a tyre sound, which the next landing plays once.
 * The pedal handlers share `SpeedRotation` with the levelling, so the last pedal event decides how
 * strongly the car rights itself.
 */
#include "vehicles/car_rotate_tolvar.hpp"

#include "level/health_script.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "vehicles/air_check.hpp"

namespace game {

using platform::ForceMode;
using platform::Vec3;

namespace {
// Flights shorter than this land without the tyre sound.
constexpr float kTapAfterSeconds = 0.8f;
constexpr float kTrackRayLength = 500;
// Pitch angles from 300° up to 360° are nose-up by at most 60°: those are pushed nose down,
// every other attitude nose up, so a flying car settles near level.
constexpr float kNoseDownFrom = 300;
}  // namespace

void CarRotateTolvar::describe(platform::Describe<CarRotateTolvar>& d) {
    using C = CarRotateTolvar;
    // _defultRot is taken on the first frame and has no scene value.
    d.field("CanRotateCar", &C::CanRotateCar)
        .field("rotateangle", &C::rotateangle)
        .field("car_Rot_Speed_WithVelocity", &C::car_Rot_Speed_WithVelocity)
        .field("SpeedRotation", &C::SpeedRotation)
        .field("distance", &C::distance)
        .field("tiretapSound", &C::tiretapSound)
        .field("_playTireSound", &C::_playTireSound)
        .field("_inAirtimer", &C::_inAirtimer)
        .field("_playerCar", &C::_playerCar)
        .field("rcar", &C::rcar)
        .field("rgbody", &C::rgbody)
        .field("_isAcceleratorPressed", &C::_isAcceleratorPressed)
        .field("_angleRot", &C::_angleRot)
        .field("frontSuspensionspeed", &C::frontSuspensionspeed)
        .field("backsuspensionspeed", &C::backsuspensionspeed)
        .method("Rotate", &C::Rotate)
        .method("CarBalancing", &C::CarBalancing);
}

SKYRAMP_COMPONENT(CarRotateTolvar)

void CarRotateTolvar::start() {
    rcar = gameObject().getComponent<platform::VehicleController>();
    rgbody = gameObject().getComponent<platform::Rigidbody>();
    _playerCar = gameObject().getComponent<HealthScript>();
    _defultRot = transform().localRotation();
}

void CarRotateTolvar::fixedUpdate() {
    // With `CanRotateCar` off the whole step is skipped: no torque, no pull, and the air timer
    // holds its value.
    if (!CanRotateCar || !rcar || !rgbody) return;
    const float dt = platform::time().deltaTime;  // the step's time inside a physics step
    const bool airborne = isAirborne(*rcar);

    // Only steps without tilt input count air time or handle a landing. Under input the timer and
    // the armed sound wait unchanged.
    if (rotateangle == 0) {
        if (airborne) selfLevel(dt);
        else landed();
    } else if (airborne) {
        // A velocity change ignores the car's mass, so the input turns heavy and light cars alike.
        rgbody->addTorque(transform().right() * rotateangle * car_Rot_Speed_WithVelocity * dt, ForceMode::VelocityChange);
    }
    if (airborne && rgbody->velocity().y > 0) rgbody->addForce(Vec3(0, -kRisingPull, 0) * dt);
}

// Runs on every grounded step without tilt input, not just at touchdown; clearing `_playTireSound`
// is what limits the sound to once per flight.
void CarRotateTolvar::landed() {
    if (_playerCar && _playTireSound) {
        if (tiretapSound) {
            // Stopped first so that a tap still sounding starts again from its beginning.
            if (tiretapSound->isPlaying()) tiretapSound->stop();
            tiretapSound->play();
        }
        _playTireSound = false;
    }
    _inAirtimer = 0;
}

void CarRotateTolvar::selfLevel(float dt) {
    // A pitch of 350 (10° nose-up) gives +1 and is pushed down; 10 (nose-down) gives -1 and is
    // pushed up.
    const float sign = transform().localEulerAngles().x < kNoseDownFrom ? -1.0f : 1.0f;
    const Vec3 origin = transform().position();
    platform::RaycastHit hit;
    const platform::RayFilter track(platform::layerMask({"DriveableArea"}));
    // Levelling needs track below and more than `distance` of height above it. Close to the
    // ground, or with no track within the ray's length, the car keeps its own rotation.
    if (platform::Physics::raycast(origin, Vec3(0, -1, 0), hit, kTrackRayLength, track) &&
        glm::distance(origin, hit.point) > distance)
        rgbody->addTorque(transform().right() * sign * SpeedRotation * dt);

    if (_playerCar) {
        _inAirtimer += dt;
        // At 0.02 s a step this takes about 40 steps. The sound stays armed until `landed` uses
        // it.
        if (_inAirtimer > kTapAfterSeconds) _playTireSound = true;
    }
}

// The stored rotation includes the heading, so that returns to its first-frame value along with
// pitch and roll.
void CarRotateTolvar::CarBalancing() {
    if (rgbody) rgbody->moveRotation(_defultRot);
}

// Press and release both select the front strength for later levelling, but only a press adds a
// torque, once per call. A negative `rotAngle` reverses its direction.
void CarRotateTolvar::OnAccelerator(bool Pressed, int rotAngle) {
    _isAcceleratorPressed = Pressed;
    _angleRot = rotAngle;
    SpeedRotation = frontSuspensionspeed;
    if (Pressed && rgbody)
        rgbody->addTorque(transform().right() * float(_angleRot) * 5.0f * SpeedRotation * platform::time().deltaTime);
}

// Unlike the accelerator this adds no torque itself; it only sets the strength used by later
// levelling, halved when `_from_pl_car` is set.
void CarRotateTolvar::OnBreak(bool pressed, int rotAngle, bool _from_pl_car) {
    _angleRot = rotAngle;
    _isAcceleratorPressed = pressed;
    SpeedRotation = _from_pl_car ? backsuspensionspeed * 0.5f : backsuspensionspeed;
}

}  // namespace game
