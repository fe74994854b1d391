#include "level/car_controller.hpp"

namespace game {

void CarController::describe(platform::Describe<CarController>& d) { d.base<platform::VehicleController>(); }

// Every physics step: nothing. The roll-over rule runs on contacts (HealthScript).
void CarController::resetCheck(float) {}

SKYRAMP_COMPONENT(CarController)

}  // namespace game
