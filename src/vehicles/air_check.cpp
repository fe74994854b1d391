#include "vehicles/air_check.hpp"

#include "platform/driving/vehicle_controller.hpp"
#include "platform/driving/wheel.hpp"

namespace game {

bool isAirborne(const platform::VehicleController& vehicle) {
    const auto wheels = vehicle.wheels();  // front left, front right, rear left, rear right
    const platform::Wheel* frontRight = wheels[1];
    const platform::Wheel* rearLeft = wheels[2];
    return !(frontRight && frontRight->isGrounded()) && !(rearLeft && rearLeft->isGrounded());
}

}  // namespace game
