#include "vehicles/car_rotate.hpp"

#include "platform/core/type_registry.hpp"

namespace game {

void CarRotate::describe(platform::Describe<CarRotate>& d) {
    d.field("speed", &CarRotate::speed)
        .field("rotateangle", &CarRotate::rotateangle)
        .field("checkAir", &CarRotate::checkAir)
        .field("inAir", &CarRotate::inAir)
        .method("Rotate", &CarRotate::Rotate);
}

SKYRAMP_COMPONENT(CarRotate)

}  // namespace game
