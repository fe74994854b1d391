/*
 * Builds the pieces that health and trigger tests place in a scene, and registers the probe's
 * operation by name so that an entry in an event list can reach it.
 */
#include "trigger_scene.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace healthtest {

using namespace platform;

GameObject& addDriver(Scene& scene, const std::string& tag, Vec3 at) {
    GameObject& car = scene.create(tag + "Car");
    car.setTag(tag);
    car.transform().setPosition(at);
    car.addComponent<BoxCollider>().setSize({2, 1, 4});
    car.addComponent<Rigidbody>().setUseGravity(false);
    return car;
}

void EventProbe::describe(Describe<EventProbe>& d) { d.method("Hit", &EventProbe::Hit); }
SKYRAMP_COMPONENT(EventProbe)

Event callTo(EventProbe& probe) {
    Event e;
    // Component and operation are given as text, so both must match the names registered above.
    e.add({&probe.gameObject(), "EventProbe", "Hit", {}});
    return e;
}

}  // namespace healthtest
