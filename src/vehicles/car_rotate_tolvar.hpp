#pragma once
// Air control of the player's vehicle: the tilt input and the gains that the level start tunes.
// The in-air steadying and tilting that reads them is added with the air-control work.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class CarRotateTolvar : public platform::Component {
public:
    bool CanRotateCar = true;
    float rotateangle = 0;                 // the held tilt control; 0 when none is held
    float car_Rot_Speed_WithVelocity = 0;  // gain of the player's tilt
    float SpeedRotation = 0;               // gain of the self-levelling; the level start tunes it
    float distance = 0;
    float frontSuspensionspeed = 1000000;
    float backsuspensionspeed = 1000000;

    static void describe(platform::Describe<CarRotateTolvar>& d);

    void Rotate(float rot) { rotateangle = rot; }
};

}  // namespace game
