#include "vehicles/car_rotate_tolvar.hpp"

#include "platform/core/type_registry.hpp"

namespace game {

void CarRotateTolvar::describe(platform::Describe<CarRotateTolvar>& d) {
    d.field("CanRotateCar", &CarRotateTolvar::CanRotateCar)
        .field("rotateangle", &CarRotateTolvar::rotateangle)
        .field("car_Rot_Speed_WithVelocity", &CarRotateTolvar::car_Rot_Speed_WithVelocity)
        .field("SpeedRotation", &CarRotateTolvar::SpeedRotation)
        .field("distance", &CarRotateTolvar::distance)
        .field("frontSuspensionspeed", &CarRotateTolvar::frontSuspensionspeed)
        .field("backsuspensionspeed", &CarRotateTolvar::backsuspensionspeed)
        .method("Rotate", &CarRotateTolvar::Rotate);
}

SKYRAMP_COMPONENT(CarRotateTolvar)

}  // namespace game
