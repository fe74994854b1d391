#pragma once
// Air control of the player's vehicle. While it flies, a held tilt control pitches it nose
// down or up; with no tilt held it levels itself over the track below, and it is pulled down
// harder while still rising, so jumps stay low and quick. Landing after more than 0.8 s of
// untilted flight plays the tyre tap. Everything happens in the physics step.
#include "level/air_control.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class AudioSource;
class Rigidbody;
class VehicleController;
}  // namespace platform

namespace game {

class HealthScript;

class CarRotateTolvar : public AirTilt {
public:
    bool CanRotateCar = true;
    float rotateangle = 0;                 // the held tilt control; 0 when none is held (+ nose down)
    float car_Rot_Speed_WithVelocity = 0;  // gain of the player's tilt
    float SpeedRotation = 0;               // gain of the self-levelling; the level start tunes it
    float distance = 0;                    // self-levelling only this far above the track or more
    platform::Ref<platform::AudioSource> tiretapSound;
    bool _playTireSound = false;           // armed after 0.8 s in the air
    float _inAirtimer = 0;                 // seconds of this flight without tilt
    platform::Quat _defultRot{1, 0, 0, 0}; // local rotation on the first frame
    platform::Ref<HealthScript> _playerCar;
    platform::Ref<platform::VehicleController> rcar;
    platform::Ref<platform::Rigidbody> rgbody;
    bool _isAcceleratorPressed = false;
    int _angleRot = 0;
    float frontSuspensionspeed = 1000000;
    float backsuspensionspeed = 1000000;

    static void describe(platform::Describe<CarRotateTolvar>& d);

    void Rotate(float rot) override { rotateangle = rot; }
    [[nodiscard]] float levellingSpeed() const override { return SpeedRotation; }
    void setLevellingSpeed(float speed) override { SpeedRotation = speed; }
    // Puts the body back to the rotation it had on the first frame.
    void CarBalancing();
    void OnAccelerator(bool Pressed, int rotAngle);
    void OnBreak(bool pressed, int rotAngle, bool _from_pl_car);

    void start() override;
    void fixedUpdate() override;

private:
    void landed();
    void selfLevel(float dt);
};

}  // namespace game
