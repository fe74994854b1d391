#pragma once
// The player's driving controls: the on-screen pedals, steering and tilt buttons (0..1, set by
// the UI's press and release events), the keyboard and a game controller, read every frame into
// one set of values that drive the vehicle.
//
// Keyboard: Up/W gas, Down/S brake (and reverse), Left/A and Right/D steer, Space handbrake,
// E or PageDown tilt the nose down, Q or PageUp tilt it up, R reset. Controller: right trigger
// gas, left trigger brake, left stick steer, A handbrake, right/left shoulder tilt, Y reset.
//
// Subclasses hook in every frame after the values are read (controlsUpdated) and replace what
// the reset does (resetPressed: by default the vehicle's own righting).
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class VehicleController;

class DrivingControls : public Component {
public:
    // The car driven; when empty, the vehicle on the active object tagged "Player".
    Ref<VehicleController> vehicle;
    bool useKeyboard = true;
    bool useController = true;
    // How fast (per second) held keys and buttons move the steering to full lock and back.
    float steerResponse = 5;

    // On-screen controls, 0 released .. 1 held.
    float gasButton = 0;
    float brakeButton = 0;
    float steerLeftButton = 0;
    float steerRightButton = 0;
    float handbrakeButton = 0;
    float tiltForwardButton = 0;
    float tiltBackButton = 0;

    void setGas(float v) { gasButton = v; }
    void setBrake(float v) { brakeButton = v; }
    void setSteerLeft(float v) { steerLeftButton = v; }
    void setSteerRight(float v) { steerRightButton = v; }
    void setHandbrake(float v) { handbrakeButton = v; }
    void setTiltForward(float v) { tiltForwardButton = v; }
    void setTiltBack(float v) { tiltBackButton = v; }
    void pressReset() { resetPressed(); }

    // This frame's values from every source together, 0..1 (tilt -1 nose up .. 1 nose down).
    [[nodiscard]] float accelerate() const { return accelerate_; }
    [[nodiscard]] float brake() const { return brake_; }
    [[nodiscard]] float steerLeft() const { return steerLeft_; }
    [[nodiscard]] float steerRight() const { return steerRight_; }
    [[nodiscard]] float handbrake() const { return handbrake_; }
    [[nodiscard]] float tilt() const { return tilt_; }
    // The vehicle driven this frame (null when there is none).
    [[nodiscard]] VehicleController* drivenVehicle() const;

    static void describe(Describe<DrivingControls>& d);

    void update() override;
    void onDisable() override;

protected:
    virtual void controlsUpdated() {}
    virtual void resetPressed();

private:
    void readInputs(float dt);

    float accelerate_ = 0, brake_ = 0, steerLeft_ = 0, steerRight_ = 0, handbrake_ = 0, tilt_ = 0;
    float keySteer_ = 0;  // the keyboard's and buttons' eased steering, -1..1
};

}  // namespace platform
