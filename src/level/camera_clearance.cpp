/*
 * Lends the virtual camera on the same object a function that corrects its position, for as long
 * as this component is enabled. The function casts a ray from the pivot to the wanted place and
 * returns a point short of the first hit.
 */
#include "level/camera_clearance.hpp"

#include <algorithm>

#include "platform/camera/virtual_camera.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"

namespace game {

using platform::Vec3;

void CameraClearance::describe(platform::Describe<CameraClearance>& d) {
    d.field("clearance", &CameraClearance::clearance);
}

SKYRAMP_COMPONENT(CameraClearance)

void CameraClearance::onEnable() {
    if (auto* camera = gameObject().getComponent<platform::VirtualCamera>())
        camera->keepClear = [this](const platform::Transform& target, const Vec3& pivot, const Vec3& wanted) {
            return clear(target, pivot, wanted);
        };
}

// The function holds a pointer to this component, so it must be gone before the component is.
void CameraClearance::onDisable() {
    if (auto* camera = gameObject().getComponent<platform::VirtualCamera>()) camera->keepClear = nullptr;
}

Vec3 CameraClearance::clear(const platform::Transform& target, const Vec3& pivot, const Vec3& wanted) const {
    const Vec3 toCamera = wanted - pivot;
    const float length = glm::length(toCamera);
    // Too short to give a direction; dividing by a length near zero would spoil the result.
    if (length < 1e-3f) return wanted;
    const Vec3 direction = toCamera / length;
    platform::RayFilter filter;  // trigger volumes are no walls, and the target does not hide itself
    filter.ignoreBody = target.gameObject().getComponentInParent<platform::Rigidbody>();
    platform::RaycastHit hit;
    // The ray runs on past the wanted place by the clearance: with the camera wanted at 5 m and a
    // wall at 5.2 m, it moves in to 4.8 m.
    if (!platform::Physics::raycast(pivot, direction, hit, length + clearance, filter)) return wanted;
    // A hit nearer than the clearance puts the camera on the pivot, not behind it.
    return pivot + direction * std::max(0.0f, hit.distance - clearance);
}

}  // namespace game
