#pragma once
// The car's air control as the level's panels work it. The components that do it belong to the
// vehicles, which stand on the level: CarRotateTolvar tilts and levels the car in the air,
// CarRotate follows its flights. The level reaches them through these two bases, so it never
// includes the vehicles.
#include "platform/core/component.hpp"

namespace game {

// Tilting the car in the air (CarRotateTolvar).
class AirTilt : public platform::Component {
public:
    // The held tilt control (+ nose down, 0 when none is held).
    virtual void Rotate(float rot) = 0;
    // Gain of the self-levelling; the first levels of modes 1 and 2 lower it.
    [[nodiscard]] virtual float levellingSpeed() const = 0;
    virtual void setLevellingSpeed(float speed) = 0;
};

// Following the car's flights, from the moment the player takes the car over (CarRotate).
class FlightCheck : public platform::Component {
public:
    virtual void startCheckingAir() = 0;
};

}  // namespace game
