#pragma once
// The vehicle controller as this game drives it. The package's controller rights an overturned
// car on its own after a few seconds; here an overturned car is not righted. Its HealthScript
// runs the game's own reset check instead, each time the car touches something, and the
// roll-over costs health (once per load of the level scene). The player's reset button is the
// way back onto the wheels.
#include "platform/driving/vehicle_controller.hpp"

namespace game {

class CarController : public platform::VehicleController {
public:
    static void describe(platform::Describe<CarController>& d);

    void resetCheck(float dt) override;
};

}  // namespace game
