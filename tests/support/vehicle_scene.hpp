#pragma once
// A test car: a 1200 kg box body (1.8 × 0.6 × 4.2 m) on four raycast wheels.
#include "platform/core/scene.hpp"

namespace platform {
class VehicleController;
}

namespace skytest {

constexpr float kCarMass = 1200;

// The car's controller type can be a test's subclass of VehicleController.
template <class Controller>
platform::GameObject& addCarOf(platform::Scene& scene, platform::Vec3 at, float yawDegrees = 0);

platform::GameObject& addCar(platform::Scene& scene, platform::Vec3 at, float yawDegrees = 0);

// Builds everything but the controller; the caller adds it.
platform::GameObject& addCarBody(platform::Scene& scene, platform::Vec3 at, float yawDegrees);

template <class Controller>
platform::GameObject& addCarOf(platform::Scene& scene, platform::Vec3 at, float yawDegrees) {
    platform::GameObject& car = addCarBody(scene, at, yawDegrees);
    car.addComponent<Controller>();
    return car;
}

}  // namespace skytest
