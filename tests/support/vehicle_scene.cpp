/*
 * Builds the test car in two stages: addCarBody makes the box, the rigidbody and the four wheel
 * children, and addCar then adds the standard controller through addCarOf. The controller
 * therefore comes last, when the wheels already exist.
 */
#include "support/vehicle_scene.hpp"

#include "platform/core/game_object.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/driving/wheel.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace skytest {

using namespace platform;

GameObject& addCarBody(Scene& scene, Vec3 at, float yawDegrees) {
    GameObject& car = scene.create("Car");
    car.transform().setPositionAndRotation(at, quatFromEuler({0, yawDegrees, 0}));
    car.addComponent<BoxCollider>().setSize({1.8f, 0.6f, 4.2f});
    auto& rb = car.addComponent<Rigidbody>();
    rb.setMass(kCarMass);
    rb.setCollisionDetection(CollisionDetection::Continuous);
    // Offsets from the car's origin, x to the right and z forward: the wheels stand 1.6 m apart
    // across and 2.7 m along.
    for (auto [name, x, z] : {std::tuple{"FL", -0.8f, 1.35f}, std::tuple{"FR", 0.8f, 1.35f},
                              std::tuple{"RL", -0.8f, -1.35f}, std::tuple{"RR", 0.8f, -1.35f}}) {
        GameObject& w = scene.create(name, &car.transform());
        w.transform().setLocalPosition({x, -0.1f, z});
        w.addComponent<Wheel>();
    }
    return car;
}

GameObject& addCar(Scene& scene, Vec3 at, float yawDegrees) {
    return addCarOf<VehicleController>(scene, at, yawDegrees);
}

}  // namespace skytest
