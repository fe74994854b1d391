/*
 * Assembles an aircraft from child objects and turns its rotors. build creates the children, and
 * awake calls it when the object has none yet; update then finds the rotors by name each frame. No
 * pointers to the parts are kept, so the names used in build, awake and update have to agree.
 */
#include "platform/render/aircraft_model.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace platform {

SKYRAMP_COMPONENT(AircraftModel)

namespace {

GameObject& part(GameObject& root, const char* name, const char* mesh, const char* material, Vec3 at = {0, 0, 0}) {
    GameObject& g = root.scene()->create(name, &root.transform());
    // The parts take the root's layer, so a camera's culling mask treats the whole aircraft alike.
    g.setLayer(root.layer());
    auto& r = g.addComponent<MeshRenderer>();
    r.mesh = {mesh};
    r.material = {material};
    g.transform().setLocalPosition(at);
    return g;
}

}  // namespace

void AircraftModel::describe(Describe<AircraftModel>& d) {
    d.field("kind", &AircraftModel::kind, {"Helicopter", "Plane"})
        .field("spinning", &AircraftModel::spinning)
        .field("rotorSpeed", &AircraftModel::rotorSpeed);
}

void AircraftModel::build(GameObject& root, AircraftKind kind) {
    if (kind == AircraftKind::Helicopter) {
        part(root, "Body", "heli_body", "prop");
        part(root, "Glass", "heli_glass", "glass").getComponent<MeshRenderer>()->castShadows = false;
        part(root, "Rotor", "heli_rotor", "prop", {0, 3.3f, 0});
        part(root, "TailRotor", "heli_tail_rotor", "prop", {0.2f, 2.9f, -6.05f});
    } else {
        part(root, "Body", "plane_body", "prop");
        part(root, "Glass", "plane_glass", "glass").getComponent<MeshRenderer>()->castShadows = false;
        part(root, "Propeller", "plane_propeller", "prop", {0, 1.45f, 2.75f});
    }
}

void AircraftModel::awake() {
    // "Body" alone stands for the full set of parts. Changing kind after this point does not
    // rebuild them.
    if (!transform().find("Body")) build(gameObject(), kind);
}

void AircraftModel::update() {
    if (!spinning) return;
    // At 1080 degrees a second, a frame of 1/60 s turns the main rotor by 18 degrees and the tail
    // rotor or propeller by 27.
    const float turn = rotorSpeed * time().deltaTime;
    if (Transform* rotor = transform().find("Rotor")) rotor->rotate({0, turn, 0});
    if (Transform* tail = transform().find("TailRotor")) tail->rotate({turn * 1.5f, 0, 0});
    if (Transform* prop = transform().find("Propeller")) prop->rotate({0, 0, turn * 1.5f});
}

}  // namespace platform
