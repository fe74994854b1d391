/*
 * Merges the on-screen buttons, keyboard and controller into one set of values each frame and
 * writes them to the driven vehicle's inputs. The button fields keep what the UI last set, while
 * keys and pad are polled. Digital steering is eased through keySteer_, which carries over between
 * frames. Subclasses get their hook after the vehicle has been written, so they can still change
 * its inputs.
 */
#include "platform/driving/driving_controls.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/input/input.hpp"

namespace platform {

void DrivingControls::describe(Describe<DrivingControls>& d) {
    d.field("vehicle", &DrivingControls::vehicle)
        .field("useKeyboard", &DrivingControls::useKeyboard)
        .field("useController", &DrivingControls::useController)
        .field("steerResponse", &DrivingControls::steerResponse)
        .method("setGas", &DrivingControls::setGas)
        .method("setBrake", &DrivingControls::setBrake)
        .method("setSteerLeft", &DrivingControls::setSteerLeft)
        .method("setSteerRight", &DrivingControls::setSteerRight)
        .method("setHandbrake", &DrivingControls::setHandbrake)
        .method("setTiltForward", &DrivingControls::setTiltForward)
        .method("setTiltBack", &DrivingControls::setTiltBack)
        .method("pressReset", &DrivingControls::pressReset);
}

// An assigned vehicle wins. Otherwise the tag is looked up on each call, so a change of player car
// is picked up without any reset; the result is null when the player has no controller.
VehicleController* DrivingControls::drivenVehicle() const {
    if (VehicleController* v = vehicle.get()) return v;
    GameObject* player = findWithTag("Player");
    return player ? player->getComponent<VehicleController>() : nullptr;
}

void DrivingControls::readInputs(float dt) {
    const Input& in = input();
    // Each of these helpers gives 0 when its device is switched off, so it drops out of the
    // maximums below.
    auto key = [&](Key a, Key b) { return useKeyboard && (in.key(a) || in.key(b)) ? 1.0f : 0.0f; };
    auto pad = [&](ControllerAxis a) { return useController ? std::clamp(in.controllerAxis(a), 0.0f, 1.0f) : 0.0f; };
    auto button = [&](ControllerButton b) { return useController && in.controllerButton(b) ? 1.0f : 0.0f; };

    // The strongest source counts rather than the sum, so a half-pulled trigger and a held key
    // give 1, not 1.5.
    accelerate_ = std::max({clamp01(gasButton), key(Key::Up, Key::W), pad(ControllerAxis::TriggerRight)});
    brake_ = std::max({clamp01(brakeButton), key(Key::Down, Key::S), pad(ControllerAxis::TriggerLeft)});
    handbrake_ = std::max({clamp01(handbrakeButton), key(Key::Space, Key::Space), button(ControllerButton::A)});
    const float forward = std::max({clamp01(tiltForwardButton), key(Key::E, Key::PageDown), button(ControllerButton::RightShoulder)});
    const float back = std::max({clamp01(tiltBackButton), key(Key::Q, Key::PageUp), button(ControllerButton::LeftShoulder)});
    // Holding both directions cancels out to level.
    tilt_ = forward - back;

    // Digital steering eases towards full lock; the stick is already analogue.
    const float left = std::max(clamp01(steerLeftButton), key(Key::Left, Key::A));
    const float right = std::max(clamp01(steerRightButton), key(Key::Right, Key::D));
    // At the default response of 5, centre to full lock takes 0.2 s and lock to lock 0.4 s. The
    // floor at 0 keeps a negative setting from moving the steering away from its goal.
    keySteer_ = moveTowards(keySteer_, right - left, std::max(0.0f, steerResponse) * dt);
    const float stick = useController ? std::clamp(in.controllerAxis(ControllerAxis::LeftX), -1.0f, 1.0f) : 0.0f;
    const float steer = std::abs(stick) > std::abs(keySteer_) ? stick : keySteer_;
    // One signed value is split into two sides, so at least one of them is 0.
    steerLeft_ = std::max(0.0f, -steer);
    steerRight_ = std::max(0.0f, steer);

    // Goes through the virtual method, so a subclass's own reset also answers the key and button.
    if ((useKeyboard && in.keyDown(Key::R)) || (useController && in.controllerButtonDown(ControllerButton::Y))) resetPressed();
}

void DrivingControls::update() {
    // Unscaled time keeps the steering response the same when the game's time is slowed.
    readInputs(time().unscaledDeltaTime);
    if (VehicleController* car = drivenVehicle()) {
        car->throttleInput = accelerate_;
        car->brakeInput = brake_;
        car->steerInput = steerRight_ - steerLeft_;
        car->handbrakeInput = handbrake_;
    }
    // Called even without a vehicle.
    controlsUpdated();
}

// Clears the inputs, which the vehicle would otherwise go on obeying.
void DrivingControls::onDisable() {
    if (VehicleController* car = drivenVehicle()) {
        car->throttleInput = car->brakeInput = car->steerInput = car->handbrakeInput = 0;
    }
}

void DrivingControls::resetPressed() {
    if (VehicleController* car = drivenVehicle()) car->resetVehicle();
}

SKYRAMP_COMPONENT(DrivingControls)

}  // namespace platform
