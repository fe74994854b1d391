/*
 * Builds a car as named child objects from the meshes and measures of one design. build creates
 * the parts, awake calls it if they are not there, and wheel and poseWheel later reach the wheels
 * by the names that wheelName gives. Nothing about the parts is cached, so renaming or removing a
 * child takes it out of reach.
 */
#include "platform/render/car_model.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/render/lens_flare.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace platform {

SKYRAMP_COMPONENT(CarModel)

namespace {

GameObject& part(GameObject& root, const char* name, const std::string& mesh, const char* material) {
    GameObject& g = root.scene()->create(name, &root.transform());
    g.setLayer(root.layer());
    auto& r = g.addComponent<MeshRenderer>();
    r.mesh = {mesh};
    r.material = {material};
    return g;
}

}  // namespace

void CarModel::describe(Describe<CarModel>& d) { d.field("design", &CarModel::design); }

const char* CarModel::wheelName(CarWheel wheel) {
    // Indexed by CarWheel, so the order must follow that enum.
    static const char* names[] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
    return names[int(wheel)];
}

void CarModel::build(GameObject& root, int design) {
    const CarDesign& d = carDesign(design);
    // Wraps the number just as carDesign does, so meshes and measures belong to the same car: -1
    // gives "car3" and the measures of design 3.
    const std::string prefix = "car" + std::to_string(((design % kCarDesignCount) + kCarDesignCount) % kCarDesignCount);
    part(root, "Body", prefix + "_body", "car_paint");
    part(root, "Cabin", prefix + "_cabin", "glass").getComponent<MeshRenderer>()->castShadows = false;
    part(root, "Lights", prefix + "_lights", "lamp");
    for (int i = 0; i < 4; ++i) {
        GameObject& w = part(root, wheelName(CarWheel(i)), "car_wheel", "tyre");
        w.transform().setLocalPosition(d.wheels[size_t(i)]);
        // Sizes the unit wheel, whose axle is X: the Hauler's becomes 0.36 wide and 0.92 across.
        w.transform().setLocalScale({d.wheelWidth, d.wheelRadius * 2, d.wheelRadius * 2});
    }
    for (int i = 0; i < 2; ++i) {
        GameObject& lamp = root.scene()->create(i == 0 ? "Headlight_L" : "Headlight_R", &root.transform());
        lamp.transform().setLocalPosition(d.headlights[size_t(i)]);
        lamp.addComponent<LensFlare>();
    }
}

Transform* CarModel::wheel(CarWheel which) const { return transform().find(wheelName(which)); }

void CarModel::poseWheel(CarWheel which, float steerDegrees, float spinDegrees) {
    // The right-hand rotation acts first: the wheel spins about its own axle, then the result is
    // steered, so the axle turns with the steering. The rotation is replaced, not added to, so
    // callers pass total angles.
    if (Transform* w = wheel(which))
        w->setLocalRotation(angleAxis(steerDegrees, Vec3(0, 1, 0)) * angleAxis(spinDegrees, Vec3(1, 0, 0)));
}

void CarModel::awake() {
    // "Body" stands for the full set. A later change of design does not rebuild the car.
    if (!transform().find("Body")) build(gameObject(), design);
}

}  // namespace platform
